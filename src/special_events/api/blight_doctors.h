#pragma once

#include <string>
#include <vector>

#include "special_events/api/wanderer_data.h"
#include "special_events/api/wanderer_system.h"

namespace Kolvane {

struct ConversationPair {
  std::string Question;
  std::string Answer;
};

struct BlightDoctorPersonality : WandererPersonality {
  int doctorID = 0;             // 1 idealist, 2 pragmatist, 3 sinister, 4 fool, 5 plain
  std::string communicationID;  // the figure of his dialogues
  std::vector<std::string> randomizedLines;
  std::vector<ConversationPair> randomQuestions;
  std::string eventChainStartLine;
  std::string eventChain;  // the name of his decision tree
};

// A blight doctor on the map.
class BlightDoctorWanderer : public WandererBaseComponent<BlightWandererData, BlightDoctorWanderer> {
 public:
  Shared<BlightDoctorPersonality> blightDoctorPersonality() const { return personality.As<BlightDoctorPersonality>(); }
  bool Interactable() const override;

 private:
  void LocalFirstMeetingCallback() override;
};

class IBlightDoctorSystem : public IWandererSystemBase<BlightWandererData, BlightDoctorWanderer> {
 public:
  virtual void CreateRandomDoctors(int amount) = 0;

  // Empty when that doctor is not on the map.
  Ref<BlightDoctorWanderer> FindDoctor(int doctorID) const {
    for (const Ref<BlightDoctorWanderer>& doctor : WandererList()) {
      const auto personality = doctor ? doctor->blightDoctorPersonality() : nullptr;
      if (personality && personality->doctorID == doctorID) return doctor;
    }
    return {};
  }
};

}  // namespace Kolvane
