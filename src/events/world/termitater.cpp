// The thinking machine of military research. Its danger is doubled once and halved once, by either ending.
#include "ai/api/intatergence_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "military/api/missiles.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

void ScaleAssassinationChance(float factor) { GetData<WorldData>().assassinationProbModifier *= factor; }

struct AIProblemsEvent : DecisionClassBasisMethods {
  AIProblemsEvent() : DecisionClassBasisMethods("AI Problems") {}
  bool IsDue() override { return true; }
  void NotificationResult(int decision) override {
    if (decision == 0) AddResearchPoints(ResearchTree::Intatergence, -15);
  }
};

struct TermitaterEvent : FollowUpEvent {
  TermitaterEvent() : FollowUpEvent("The Termitater", 60) {}
  void NotificationResult(int) override { ScaleAssassinationChance(2); }
};

struct SPUDNETEvent : FollowUpEvent {
  SPUDNETEvent() : FollowUpEvent("SPUDNET Awakens", 600) {}
  void NotificationResult(int) override {
    for (int& stock : GetData<MilitaryData>().WeaponryCount) {
      // The stock is emptied before its first missile flies, and the loop runs on the copy, so
      // nothing that happens during the firing can change the number. Stocks of 2, 0 and 3 send
      // out five missiles and leave three zeros.
      for (int left = std::exchange(stock, 0); left > 0; --left) {
        // Each missile draws its own target, so one province may be hit more than once. Whose land
        // it is plays no part here.
        GetSystem<IManageMissiles>().FireMissile(*GetSystem<IMapList>().RandomObjHex());
      }
    }
  }
};

struct TaskForceTermitaterEnd : FollowUpEvent {
  TaskForceTermitaterEnd() : FollowUpEvent("Task Force Succeeds", 120) {}
  void NotificationResult(int) override {
    ScaleAssassinationChance(0.5f);
    GetData<IntatergenceData>().RemoveSpyTato();
    // The second call is meant to be there: success costs two removals.
    GetData<IntatergenceData>().RemoveSpyTato();
  }
};

struct ObliterationTermitaterEnd : FollowUpEvent {
  ObliterationTermitaterEnd() : FollowUpEvent("Complete Obliteration", 120) {}
  void NotificationResult(int) override {
    ScaleAssassinationChance(0.5f);
    // A copy, so the garrison itself is unchanged until ChangeArmy writes the result back. Each
    // troop type is halved by itself and rounded down: 5 leaves 2, and a single unit is lost.
    TroopCounts survivors = CapitalProvince().army()->Counts();
    for (int& count : survivors) count /= 2;
    CapitalProvince().ChangeArmy(survivors, false);
  }
};

const EventFamily<AIProblemsEvent, TermitaterEvent, SPUDNETEvent, TaskForceTermitaterEnd, ObliterationTermitaterEnd>
    kEvents;

}  // namespace
}  // namespace Kolvane
