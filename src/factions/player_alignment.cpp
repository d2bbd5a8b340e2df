/*
 * Keeps a value from -100 to 100 for how close the player is to the chosen ally, and turns it into
 * modifiers for both sides. Changes made through the service pass through ChangeAlignmentValue,
 * which clamps and stores the value, then updates the ally's benchmarks, the player's gift, the
 * betrayal and the menu. These steps read the ally from the stored alignment, so a change of ally
 * has to bring the value to 0 while the old one is still set. Each modifier is held twice under
 * one name, by its holder and on the list for the alignment page.
 */
#include "factions/player_alignment.h"

#include <algorithm>

#include "core/api/audio_helper.h"
#include "core/api/faction_descriptions.h"
#include "core/api/game_saver.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "factions/ui/alignment_menu.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/reminders.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

using Effect = FactionModifierEffects;

constexpr int kMostAlignment = 100;
// Large enough to outweigh ordinary bonuses such as the +15 steps of other events. It is
// subtracted on reaching 100 and added back on leaving.
constexpr int kBestFriendRestraint = 100000;
constexpr int kBetrayalForgivenAt = -50;
constexpr const char* kGrandBetrayal = "The Grand Betrayal";

// The ally holds this modifier while the value is at the benchmark or further from 0.
struct Benchmark {
  int value;
  const char* name;
  ModifierImages image;
  FactionEffects effects;

  // The sign of the benchmark sets the direction: 80 reaches 75, and -30 reaches -25. A value of 0
  // reaches none.
  bool ReachedBy(int alignment) const { return value > 0 ? alignment >= value : alignment <= value; }
};

// The order is fixed, since BandOf and the amounts of AllyGift refer to these entries by index.
// The benchmarks are cumulative: at 80 the ally holds the first three together.
const std::array<Benchmark, 6> kBenchmarks = {{
    {75, "Cultured", ModifierImages::Cultured, {{Effect::RebellionSizePercent, -0.35}, {Effect::SaltinessGain, -1}}},
    {50, "Resonant", ModifierImages::Resonant, {{Effect::SaltinessGain, -1}}},
    {25, "Faithful", ModifierImages::Faithful, {{Effect::SaltValue, -35}}},
    {-25, "Astray", ModifierImages::Astray, {{Effect::SaltValue, 35}}},
    {-50, "Disliked", ModifierImages::Disliked, {{Effect::AllSaltValueGain, 30}, {Effect::SaltinessGain, 1}}},
    {-75, "Disorganized", ModifierImages::Disorganized, {{Effect::AllSaltValueGain, 40}, {Effect::SaltinessGain, 1}}},
}};

// What an ally gives the player, with an amount for each of the benchmarks.
struct AllyGift {
  Factions ally;
  const char* name;
  ModifierImages image;
  std::vector<Effect> effects;
  // Parallel to kBenchmarks: index 0 belongs to 75, index 2 to 25, index 3 to -25 and index 5 to
  // -75.
  std::array<double, 6> amounts;
};

// clang-format off
const std::array<AllyGift, 4> kAllyGifts = {{
    {Factions::White, "Infrastructure", ModifierImages::WhiteIcon, {Effect::DevelopmentEfficiency},
     {0.25, 0.2, 0.1, -0.1, -0.25, -0.4}},
    {Factions::Yellow, "Diplomatic Exploitation", ModifierImages::YellowIcon, {Effect::PlayerSpyTimePercentage},
     {-0.4, -0.25, -0.15, 0.15, 0.25, 0.5}},
    {Factions::Green, "War Tradition", ModifierImages::GreenIcon, {Effect::AllAP, Effect::AllHP},
     {0.3, 0.15, 0.075, -0.05, -0.075, -0.25}},
    {Factions::Fingerling, "Conscription", ModifierImages::FingerlingIcon, {Effect::ForceLimit},
     {0.5, 0.25, 0.15, -0.1, -0.2, -0.3}},
}};
// clang-format on

// Every alignment modifier is also put on the list that the alignment page shows.
void AddListed(Factions holder, const std::string& name, ModifierImages image, const FactionEffects& effects) {
  AddFactionModifier(Factions::AlignmentModifiers, name, image, effects);
  AddFactionModifier(holder, name, image, effects);
}

// Takes the modifier from both places where AddListed put it. The callers also use it when the
// modifier may not be held.
void RemoveListed(Factions holder, const std::string& name) {
  IManageFactionModifiers& modifiers = GetSystem<IManageFactionModifiers>();
  modifiers.RemoveModifier(holder, name, true);
  modifiers.RemoveModifier(Factions::AlignmentModifiers, name, true);
}

// A benchmark reached both before and now is left alone, so it is not added twice. From 40 to 60,
// Resonant is added, Faithful stays, and removal is asked for the other four.
void UpdateBenchmarks(Factions ally, int previous, int value) {
  for (const Benchmark& benchmark : kBenchmarks) {
    if (!benchmark.ReachedBy(value)) {
      RemoveListed(ally, benchmark.name);
    } else if (!benchmark.ReachedBy(previous)) {
      AddListed(ally, benchmark.name, benchmark.image, benchmark.effects);
    }
  }
}

// The index of the furthest benchmark that the value reaches, or -1.
int BandOf(int value) {
  // Each side is searched from its far end inwards, because a far value also reaches the nearer
  // benchmarks. -60 skips index 5 and stops at 4; trying 3 first would stop there too early.
  for (int band : {0, 1, 2, 5, 4, 3}) {
    if (kBenchmarks[band].ReachedBy(value)) return band;
  }
  return -1;
}

// One name covers all the amounts, so the old gift is removed before one of the right size is
// added. With Green at 60 the band is 1, which gives 0.15 to both AP and HP. Between -24 and 24
// there is no gift.
void UpdateAllyGift(Factions ally, int value) {
  const auto gift = std::ranges::find(kAllyGifts, ally, &AllyGift::ally);
  if (gift == kAllyGifts.end()) return;
  RemoveListed(Factions::Russet, gift->name);
  const int band = BandOf(value);
  if (band < 0) return;
  FactionEffects effects;
  for (Effect effect : gift->effects) effects.push_back({effect, gift->amounts[band]});
  AddListed(Factions::Russet, gift->name, gift->image, effects);
}

void Betray(Factions ally) {
  // The modifier lasts until the value is back at -50, so going from -100 to -60 and down again
  // brings neither a second one nor another speech.
  if (FactionOf(ally).HasModifier(kGrandBetrayal)) return;
  AddListed(ally, kGrandBetrayal, ModifierImages::GrandBetrayal,
            {{Effect::AllSaltValueGain, 150}, {Effect::SaltinessGain, 1}});
  if (ally == Factions::NoFaction) return;  // no leader to take offence
  Speak(ally, {.message = "You rotten potato! Never has potato history has seen anyone so taterous as you. All of "
                          "tater kind is disgusted at you, regardless of how you look.",
               .mood = "angry",
               .replies = {"I didn't do anything wrong, did I?"}});
}

class PlayerAlignment_Manager final : public IManagePlayerAlignment,
                                      public DependsOn<IGameSaver, IManageFactionModifiers> {
 public:
  explicit PlayerAlignment_Manager(IMenuManagePlayerAlignment& menu) : playerAlignmentMenu_(menu) {}

  // Only the remembered value and the menu are set. The value is not treated as a change, so no
  // modifiers or restraint are added again.
  void InitializeService() override {
    previousAlignmentValue_ = AlignmentValue();
    playerAlignmentMenu_->ChangeAlignmentValueOnScreen(previousAlignmentValue_, previousAlignmentValue_);
  }

  int AlignmentValue() const override { return GetData<WorldData>().alignmentValue; }
  void SetAlignmentValue(int value) override { ChangeAlignmentValue(value); }

  void FinalizeAlignment(Factions FactionToAlignTo) override {
    // First, so that what the old value gave is taken from the faction that it was given to.
    ChangeAlignmentValue(0);
    FactionOf(Factions::Russet).Alignment = FactionToAlignTo;
    ReminderOf(Reminders::ViewAlignment).ChangeReminderText(0);
    for (Factions faction : FactionTable().Keys()) {
      GetSystem<IManageFactionModifiers>().RemoveModifier(faction, "Russet Alienation", true);
    }
    Speak(FactionToAlignTo,
          {.message = FactionDescriptions().ChosenAlignmentDescription(FactionToAlignTo), .mood = "happy"});
  }

  // Expects CanReform to hold, since the cost is charged before the ally is looked at. The reward
  // depends on the ally, and one without a reward only causes a log entry.
  void Reform() override {
    ChangeAlignmentValue(AlignmentValue() - kReformCost);
    Sounds().PlayAClick(4);
    if (PlayerAlignment() == Factions::Purple) {
      AddAllResearchPoints(15);
    } else if (PlayerAlignment() == Factions::Red) {
      AddSaltToAll(-40);
    } else {
      Log::Error("There is no reformation option for this alignment: {0}", PlayerAlignment());
    }
  }

 private:
  void ChangeAlignmentValue(int given) {
    // Everything below works with the clamped value, so 130 counts as 100 and triggers what
    // belongs to 100.
    const int value = std::clamp(given, -kMostAlignment, kMostAlignment);
    const int previous = std::exchange(previousAlignmentValue_, value);
    const Factions ally = PlayerAlignment();
    GetData<WorldData>().alignmentValue = value;

    if (value == kMostAlignment) UnlockAchievement("Greatest of Friends");
    // Undoing comes before applying, so a change from 100 to 100 adds and subtracts the same
    // amount and the restraint does not stack.
    if (previous == kMostAlignment) FactionOf(ally).attackRussetBonusProbability += kBestFriendRestraint;
    if (value == kMostAlignment) FactionOf(ally).attackRussetBonusProbability -= kBestFriendRestraint;
    // Values from -50 upwards end the betrayal. At -51 it remains, although it began at -100.
    if (value >= kBetrayalForgivenAt) RemoveListed(ally, kGrandBetrayal);
    UpdateBenchmarks(ally, previous, value);
    UpdateAllyGift(ally, value);
    // Only arriving at -100 counts as a betrayal; setting it again while already there does not.
    if (value == -kMostAlignment && previous != value) Betray(ally);
    playerAlignmentMenu_->ChangeAlignmentValueOnScreen(value, previous);
  }

  Ref<IMenuManagePlayerAlignment> playerAlignmentMenu_;
  int previousAlignmentValue_ = 0;
};

}  // namespace

// A value of exactly 50 is enough and leaves 0 after the reform.
bool CanReform() {
  const Factions ally = PlayerAlignment();
  return GetData<WorldData>().alignmentValue >= kReformCost && (ally == Factions::Red || ally == Factions::Purple);
}

// `AlignmentMenu` is dereferenced here, so it must be assigned before the service is created.
// InstallFactions does so as it adds the container.
Shared<IManagePlayerAlignment> PlayerAlignmentSystemContainer::CreateNewSystem() {
  return MakeShared<PlayerAlignment_Manager>(AlignmentMenu->Manager());
}

}  // namespace Kolvane
