#pragma once

#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/base/signal.h"
#include "special_events/api/wanderer_system.h"

namespace Kolvane {

// Decides where one kind of wanderer goes.
class WandererBaseAI {
 public:
  virtual ~WandererBaseAI() = default;
  // Starts the kind's check on the clock.
  virtual void CreateDecisionAI() = 0;

  // Around each pass of a kind that can lose wanderers.
  Signal<> AIDecisionStart;
  Signal<> AIDecisionFinished;
};

// Owns, saves and restores the wanderers of one kind: the service `Interface`, with records D and components T.
template <class Interface, class D, class AI, class T>
class WandererSystemBase : public Interface,
                           public ISaveable,
                           public DependsOn<IGameSaver, IHexGeneration, IMapList, IDayPassSystem> {
 public:
  WandererSystemBase() {
    BaseAI.AIDecisionFinished.Connect([this] { RemoveDeleted(); });
  }

  // A restored wanderer is only placed: a move would age offers, repeat draws and open dialogues at every load.
  void InitializeService() override {
    if (IsContinuedCampaign()) {
      for (const Shared<D>& data : SavedRecords()) {
        const Ref<Hex_Info> location = GetSystem<IMapList>().ReturnCoordObject(*data);
        if (const Ref<T> wanderer = location ? Add(data, *location) : nullptr) wanderer->StandOn(*location);
      }
    }
    BaseAI.CreateDecisionAI();
  }

  const std::vector<Ref<T>>& WandererList() const override { return wanderers_; }

  void CreateWanderer(Shared<D> data, Hex_Info& location) override {
    if (const Ref<T> wanderer = Add(data, location)) wanderer->MoveToLocation(location);
  }

  void CreateWanderer(Shared<D> data) override {
    if (const Ref<Hex_Info> location = GetSystem<IMapList>().ReturnCoordObject(*data)) CreateWanderer(data, *location);
  }

  void DeleteWanderer(Ref<T> wanderer) override { RemovalList.push_back(wanderer); }

  void Save(AllSaveClasses&) override {
    SavedRecords().clear();
    for (const Ref<T>& wanderer : wanderers_) {
      if (!Contains(RemovalList, wanderer)) SavedRecords().push_back(wanderer->record.template As<D>());
    }
  }

 private:
  virtual std::vector<Shared<D>>& SavedRecords() const = 0;
  // Builds the record's figure on the province; empty when the game has no such wanderer.
  virtual Ref<T> BuildWanderer(const D& data, Hex_Info& location) = 0;

  Ref<T> Add(const Shared<D>& data, Hex_Info& location) {
    const Ref<T> wanderer = BuildWanderer(*data, location);
    if (!wanderer) return nullptr;
    wanderer->record = data;
    return wanderers_.emplace_back(wanderer);
  }

  void RemoveDeleted() {
    for (const Ref<T>& wanderer : std::exchange(RemovalList, {})) {
      if (!RemoveFirst(wanderers_, wanderer)) continue;
      wanderer->LeaveLocation();
      wanderer->object().Destroy();
    }
  }

  AI BaseAI;
  std::vector<Ref<T>> wanderers_;
  std::vector<Ref<T>> RemovalList;
};

}  // namespace Kolvane
