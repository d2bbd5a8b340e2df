/*
 * Shows the flower in the pot and hands out its reward when the Russets win. The plant and its
 * level live in WorldData, and the handler keeps no copy. Planting and growing go through
 * setImage, which picks the stage's picture or empties the pot if the plant is no flower.
 */
#include "capital/clay_pot_system.h"

#include "capital/api/victory.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "menu/api/profile.h"
#include "online/api/achievements.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace Kolvane {
namespace {

constexpr const char* kBlightedWeapon = "blight_flamberge";

WorldData& World() { return GetData<WorldData>(); }

bool IsFlower(ClayPotPlants plant) {
  return plant == ClayPotPlants::LamiiadFlower || plant == ClayPotPlants::BlightedFlower;
}

// The victory service has to start first, since InitializeService connects to its signal.
class ClayPotHandler final : public IClayPotHandler, public DependsOn<IGameSaver, IManageVictoryOptions> {
 public:
  explicit ClayPotHandler(ClayPotSystemContainer& pot) : pot_(pot) {}

  void InitializeService() override {
    GetSystem<IManageVictoryOptions>().OnRussetVictory().Connect(*this, [this] { GiveReward(); });
    // A new campaign, or a saved one without a flower, starts with the pot hidden and NoPlant on
    // record.
    if (IsContinuedCampaign() && IsFlower(World().currentPlant)) {
      SetClayPotLevel(World().plantGrowthLevel);
    } else {
      DisableClayPot();
    }
  }

  void EnableClayPot(ClayPotPlants plantType) override {
    World().currentPlant = plantType;
    World().plantGrowthLevel = 0;
    pot_->clayPotObject->SetActive(true);
    setImage(plantType, 0);
  }

  void DisableClayPot() override {
    World().currentPlant = ClayPotPlants::NoPlant;
    pot_->clayPotObject->SetActive(false);
  }

  // The level on record rises even past the last stage; setImage then logs a warning and leaves
  // the last picture up.
  void IncreaseClayPotLevel() override { setImage(World().currentPlant, ++World().plantGrowthLevel); }

  // EnableClayPot sets the level to 0, so the wanted one is written after it. `level` is a copy,
  // which is why InitializeService can pass the stored level itself: a saved 3 is reset to 0 and
  // then written back as 3.
  void SetClayPotLevel(int level) override {
    EnableClayPot(World().currentPlant);
    World().plantGrowthLevel = level;
    setImage(World().currentPlant, level);
  }

 private:
  // Takes everything but LamiiadFlower for the blighted one, so callers must first make sure that
  // the plant is a flower.
  const std::vector<std::string>& StagesOf(ClayPotPlants flower) const {
    return flower == ClayPotPlants::LamiiadFlower ? pot_->lamiiadGrowthStages : pot_->blightedGrowthStages;
  }

  void setImage(ClayPotPlants plant, int level) {
    if (level < 0) return Log::Error("The pot plant level cannot be less than 0!");
    if (!IsFlower(plant)) return DisableClayPot();
    const std::vector<std::string>& stages = StagesOf(plant);
    // With 5 stages the levels 0 to 4 have a picture.
    if (level < Count(stages)) return pot_->growthImage->SetPicture(stages[level]);
    Log::Warning("The plant has {0} growth stages, but was given the level {1}.", Count(stages), level);
  }

  void GiveReward() {
    if (World().currentPlant == ClayPotPlants::BlightedFlower) {
      // A player who has won the sword before does not get a second entry, but still sees the
      // reward panel.
      if (!Profile().ContainsCustomizationItem(PremiumItemTypes::Weapon, kBlightedWeapon)) {
        Profile().AddOwnedCustomizationItem({PremiumItemTypes::Weapon, kBlightedWeapon});
      }
      ShowReward(pot_->blightedSwordImage);
    } else if (World().currentPlant == ClayPotPlants::LamiiadFlower) {
      Profile().lamiid = true;
      ShowReward(pot_->lamiiadImage);
      UnlockAchievement("Primordial Tot");
    }
  }

  void ShowReward(const std::string& picture) {
    pot_->finalUnlockDisplay->SetPicture(picture);
    // Shows the flower full-grown, whatever level it reached. The list of stages must not be
    // empty.
    pot_->finalUnlockFlowerDisplay->SetPicture(StagesOf(World().currentPlant).back());
    pot_->unlockOnPlayerWin->SetActive(true);
  }

  Ref<ClayPotSystemContainer> pot_;
};

}  // namespace

Shared<IClayPotHandler> ClayPotSystemContainer::CreateNewSystem() { return MakeShared<ClayPotHandler>(*this); }

}  // namespace Kolvane
