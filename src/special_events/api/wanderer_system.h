#pragma once

#include <vector>

#include "core/api/service.h"
#include "map/api/hex_coordinate.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "special_events/api/wanderer.h"
#include "special_events/api/wanderer_data.h"

namespace Kolvane {

class Animator;
class Hex_Info;
struct WandererVisit;

// A wanderer's figure, whatever its kind. It stands on one province, as a child of its tile.
class WandererComponent : public Component, public IWanderer {
 public:
  WandererCallbacks* Callbacks() const override { return callbacks.Get(); }
  void PlayerClicked() override;

  // The province changes at once, and the figure glides after it. Staying put counts as a move too.
  void MoveToLocation(Hex_Info& location);
  // Takes the province and no more: for a wanderer that is restored from a save.
  void StandOn(Hex_Info& location);
  // Its province stops knowing of it.
  void LeaveLocation();
  // The free neighbour that is nearest to the target and is not the capital; its own province when there is none.
  Hex_Info& ClosestToTarget(const ICoordinate& target, bool avoidCities,
                            const std::vector<Shared<Hex_Coordinate>>& avoidList = {}) const;
  // What its callbacks are told.
  WandererVisit Visit() const;

  Shared<WandererBaseData> record;
  Ref<Hex_Info> CurrentLocation;        // empty before it is first placed
  Shared<WandererCallbacks> callbacks;  // may be absent
  Shared<WandererPersonality> personality;
  Ref<Animator> animator;  // with the bools "Travel" and "Right"

 protected:
  virtual void LocalFirstMeetingCallback() { record->playerGreeted = true; }

 private:
  void CheckForFirstMeetingOfPlayer();
  Routine LerpToHexTile(Ref<GameObject> tile);

  RoutineHandle glide_;
};

// The service of one kind of wanderer, with the record D and the component T.
template <class D, class T>
class IWandererSystemBase : public ISystemService {
 public:
  // In the order of their arrival.
  virtual const std::vector<Ref<T>>& WandererList() const = 0;
  // Its arrival counts as a move.
  virtual void CreateWanderer(Shared<D> data, Hex_Info& location) = 0;
  virtual void CreateWanderer(Shared<D> data) = 0;
  // It goes at the end of its kind's next decision pass.
  virtual void DeleteWanderer(Ref<T> wanderer) = 0;
  virtual void OnHexInfoOptionClicked(Hex_Info& hex, T& wandererComponent) = 0;
};

// The base of a kind's component F, with the record D.
template <class D, class F>
class WandererBaseComponent : public WandererComponent {
 public:
  D& Data() const { return static_cast<D&>(*record); }
  static IWandererSystemBase<D, F>& WandererController() { return GetSystem<IWandererSystemBase<D, F>>(); }

  void PlayerClicked() override {
    WandererComponent::PlayerClicked();
    WandererController().OnHexInfoOptionClicked(*CurrentLocation, static_cast<F&>(*this));
  }
};

}  // namespace Kolvane
