/*
 * Gives each original computer faction a rival and an ally once a set moment of the campaign has
 * come. DoCheck waits for that moment, stops itself, and then chooses rivals before allies,
 * because a faction's rival is barred from being its ally. Each choice follows a leaning or falls
 * back on a random faction. Allies bring a trait, and a player without a rival or an ally makes
 * the computer factions saltier.
 */
#include "ai/decisions/choosing_relations.h"

#include <algorithm>

#include "core/api/time_left.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/faction_data.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "notifications/api/reminders.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

using enum Factions;

// What a faction leans to. A draw from 1 to 99 takes `low` below 30, and `high` above 70.
struct Preference {
  // This one decides whether there is a draw at all; without it, high is not looked at.
  Factions low = NoFaction;
  Factions high = NoFaction;
};

// From Red to Fingerling.
constexpr std::array<Preference, 6> kRivalPreferences = {{{White}, {Red}, {Green}, {}, {}, {Red, Purple}}};
// Both tables are indexed by the faction's number, so a new faction needs an entry in each.
constexpr std::array<Preference, 6> kAllyPreferences = {{{Yellow}, {Yellow}, {}, {Red}, {}, {White}}};

// Of the 99 draws, 29 take low, 29 take high and 41 leave the choice open. An open choice, the
// chooser itself or the barred faction is replaced by random picks until one fits. A missing high
// also ends in a random pick.
Factions Choose(Factions chooser, Preference preference, Factions barred) {
  Factions choice = NoFaction;
  if (preference.low != NoFaction) {
    const int draw = Random::Range(1, 100);
    choice = draw < 30 ? preference.low : draw > 70 ? preference.high : NoFaction;
  }
  while (choice == NoFaction || choice == chooser || choice == barred) choice = Random::Pick(kOriginalComputerFactions);
  return choice;
}

// The trait comes from the ally and not from the faction's own kind: whoever is allied with Purple
// gets the die bonus.
void AddTraitOfAlly(Factions faction) {
  using enum FactionModifierEffects;
  const auto add = [faction](const char* name, ModifierImages image, const FactionEffects& effects) {
    AddFactionModifier(faction, name, image, effects);
  };
  switch (FactionOf(faction).Alignment) {
    case Red:
      return add("Noble Pride", ModifierImages::RedIcon, {{SaltinessGain, 1}});
    case White:
      return add("Urban Complexity", ModifierImages::WhiteIcon, {{SpyTimeDefensePercentage, 0.5}});
    case Yellow:
      return add("Inwards Perfection", ModifierImages::YellowIcon, {{AllHP, 0.1}});
    case Purple:
      return add("Battle Tactics", ModifierImages::PurpleIcon, {{DieBonus, 1}});
    case Green:
      return add("War Tradition", ModifierImages::GreenIcon, {{AllAP, 0.05}, {AllHP, 0.05}});
    case Fingerling:
      return add("En Masse", ModifierImages::FingerlingIcon, {{TrainAddition, 5}});
    default:
      return;
  }
}

// It lasts until the player chooses.
void ResentIndifference(const std::string& name) {
  const auto resents = [&name](Factions faction) { return FactionOf(faction).HasModifier(name); };
  // If they all carry the modifier already, it is not added again.
  if (std::ranges::all_of(kOriginalComputerFactions, resents)) return;
  FactionTable().ForEachNonRussetActiveFaction([&name](Factions faction, FactionData&) {
    AddFactionModifier(faction, name, ModifierImages::HappyDown, {{FactionModifierEffects::SaltinessGain, 3}});
  });
}

int RivalTutorialDone() { return Preferences::GetInt("rivalTutorialDone", 0); }

void ChooseRivals() {
  for (Factions faction : kOriginalComputerFactions) {
    // Nobody is barred here, since the choice of rivals comes first.
    FactionOf(faction).Rival = Choose(faction, kRivalPreferences.at(ToInt(faction)), NoFaction);
  }
  if (RivalTutorialDone() == 1) {
    Notify("Bitter rivalries between the potato factions have developed and changed, perhaps to your favor.",
           "Rivalries", NotificationImages::Rivalries);
  }
  if (!PlayerHasRival()) ReminderOf(Reminders::ViewRival).ChangeReminderText("!");
  if (!PlayerHasAlly()) ReminderOf(Reminders::ViewAlignment).ChangeReminderText("!");
  if (!PlayerHasRival()) ResentIndifference("Russet Passivism");
}

void ChooseAlignments() {
  for (Factions faction : kOriginalComputerFactions) {
    FactionData& record = FactionOf(faction);
    record.Alignment = Choose(faction, kAllyPreferences.at(ToInt(faction)), record.Rival);
  }
  // Reads the Alignment set in the loop above, so it can't run earlier.
  for (Factions faction : kOriginalComputerFactions) AddTraitOfAlly(faction);
  if (!PlayerHasAlly()) ResentIndifference("Russet Alienation");
}

}  // namespace

CheckForChoosingRelations::CheckForChoosingRelations(int seconds)
    : day_(seconds / kSecondsPerDay), time_(seconds % kSecondsPerDay) {}

void CheckForChoosingRelations::DoCheck() {
  // Sec() counts down, so the subtraction gives the seconds already gone today. If a day had 60
  // seconds, 150 would mean day 2 and 30 seconds, reached when Sec() falls to 30. Any later day
  // passes too, so a check that missed the moment still runs.
  if (Day() < day_ || (Day() == day_ && kSecondsPerDay - DataReference::Sec() < time_)) return;
  // Stopping first makes this a single event; a second run would draw new rivals and allies.
  Stop();
  ChooseRivals();
  ChooseAlignments();
  if (RivalTutorialDone() == 0) GetSystem<ITutorialHelper>().EnableRivalAlignmentTutorial();
  Log::Info("Alignments and rivals have been chosen for each faction.");
}

}  // namespace Kolvane
