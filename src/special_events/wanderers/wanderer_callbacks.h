#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notifications/api/notification.h"
#include "platform/base/shared.h"
#include "platform/scene/ref.h"
#include "special_events/api/wanderer.h"
#include "special_events/api/wanderer_data.h"

namespace Kolvane {

class Hex_Info;

// A wanderer on a province. A reply's handler keeps a copy, and so acts on the province where the talk began.
struct WandererVisit {
  Ref<Hex_Info> location;
  Shared<WandererBaseData> Info;
  Shared<WandererPersonality> Personality;
};

struct WandererReplies {
  std::vector<std::string> texts;
  ChoiceAction onReply;
};

// How a wanderer reacts to its moves and to the player. It keeps no state.
class WandererCallbacks {
 public:
  static constexpr std::string_view GENERIC_GREETING_COM_KEY = "generic_greeting";

  virtual ~WandererCallbacks() = default;
  // On the province that it has reached, and on the one that it is leaving.
  virtual void OnWandererMove(const WandererVisit&) {}
  virtual void BeforeWandererMove(const WandererVisit&) {}
  virtual void OnWandererClick(const WandererVisit&) {}
  // Once, when it first stands on the player's land.
  virtual void OnPlayerGreeting(const WandererVisit&) {}
  // For an action that only some kinds know. This one knows none, and logs the key.
  virtual void KeyedCallback(std::string_view callbackKey, const WandererVisit& visit);

  // What the player can answer in the dialogue of that key. Only the greeting has replies.
  WandererReplies CommunicationResponseInstructions(const WandererVisit& visit, std::string_view key) {
    return key == GENERIC_GREETING_COM_KEY ? GreetingReplies(visit) : WandererReplies{};
  }

 private:
  virtual WandererReplies GreetingReplies(const WandererVisit&) { return {}; }
};

}  // namespace Kolvane
