/*
 * Builds advanced weapons one after another. An order takes its cost from devCap and joins the end
 * of the queue in MilitaryData; a check counts the front order down each second, and a finished
 * one moves into the stock. InitializeService starts that check, so nothing is produced before it
 * has run.
 */
#include "military/weapons/weaponry_manager.h"
#include "construction/api/building_data.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "military/api/military_data.h"
#include "platform/base/containers.h"
#include "platform/scene/ref.h"

namespace Kolvane {
namespace {

using enum WeaponryTypes;

class AdvancedWeaponryCheck final : public SecondCheck {
 public:
  explicit AdvancedWeaponryCheck(Nuclear_Weaponry_Manager& manager) : manager_(manager) {}
  void DoCheck() override { manager_->OneSecondOfProduction(); }

 private:
  Ref<Nuclear_Weaponry_Manager> manager_;
};

}  // namespace

void Nuclear_Weaponry_Manager::InitializeService() {
  // Leaves one entry for each of the three kinds in the cost table and keeps the counts already
  // there, before the check can add to the stock.
  GetData<MilitaryData>().WeaponryCount.resize(WeaponDevelopCosts().size());
  StartCheck<AdvancedWeaponryCheck>(*this);
}

const Dictionary<WeaponryTypes, float>& Nuclear_Weaponry_Manager::WeaponDevelopCosts() const {
  static const Dictionary<WeaponryTypes, float> costs = {
      {PotomicBomb, 5.0f}, {AntimatterMissile, 7.0f}, {BlightBioweapon, 1.0f}};
  return costs;
}

const Dictionary<WeaponryTypes, int>& Nuclear_Weaponry_Manager::WeaponDevelopTime() const {
  static const Dictionary<WeaponryTypes, int> times = {
      {PotomicBomb, 300}, {AntimatterMissile, 300}, {BlightBioweapon, 120}};
  return times;
}

std::vector<Shared<AdvancedWeaponryQueueData>>& Nuclear_Weaponry_Manager::WeaponryInQueue() const {
  return GetData<MilitaryData>().WeaponryInQueue;
}

Shared<AdvancedWeaponryQueueData> Nuclear_Weaponry_Manager::AddToProduction(WeaponryTypes BombType) {
  const auto order = MakeShared<AdvancedWeaponryQueueData>();
  order->WeaponType = BombType;
  // Kept with the order so that a cancelled one gives back exactly what it took.
  order->DevelopmentPaid = WeaponDevelopCosts().at(BombType);
  order->ConstructionTimeLeft = WeaponDevelopTime().at(BombType);
  GetData<BuildingData>().devCap -= order->DevelopmentPaid;
  WeaponryInQueue().push_back(order);
  return order;
}

void Nuclear_Weaponry_Manager::RemoveFromProduction(Shared<AdvancedWeaponryQueueData> RemovedWeapon) {
  // The refund depends on the order still being queued, so a finished one, or one removed twice,
  // returns nothing more: an AntimatterMissile gives its 7 back once.
  if (RemoveFirst(WeaponryInQueue(), RemovedWeapon)) GetData<BuildingData>().devCap += RemovedWeapon->DevelopmentPaid;
}

void Nuclear_Weaponry_Manager::OneSecondOfProduction() {
  MilitaryData& military = GetData<MilitaryData>();
  if (WeaponryInQueue().empty() || !military.advancedWeaponry) return;
  AdvancedWeaponryQueueData& head = *WeaponryInQueue().front();
  // An order of 120 is finished on the 120th call, when the count reaches 0.
  if (--head.ConstructionTimeLeft > 0) return;
  // Done before the erase, which may free the order that head refers to.
  ++military.Stock(head.WeaponType);
  WeaponryInQueue().erase(WeaponryInQueue().begin());
}

}  // namespace Kolvane
