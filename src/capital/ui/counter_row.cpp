/*
 * Lays out the counters of the top bar and ties each to the component that keeps its text current.
 * The helpers make pills with an icon and a label; a component on the label then reads the game's
 * data by itself, so nothing here is called again after the build. Where a counter also drives an
 * icon, the link is made while the node is built, before the component starts. Names of triggers
 * and the order of picture lists have to match what those components use.
 */
#include "capital/ui/counter_row.h"

#include "capital/api/deity_class.h"
#include "capital/ui/counters.h"
#include "core/api/hud.h"
#include "core/api/service_container.h"
#include "factions/api/faction_menus.h"
#include "notifications/api/reminders.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/format.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Sets the coming sacrifice apart from the white count beside it.
constexpr Color kSacrificeInk = Color::FromRgb(0xff9a8a);

Node Pill(const auto&... children) { return Row(children...).Background(Palette::kWell, Skins::kRound).Gap(8); }

Node Digits(Node text, float size, Color color = kWhite) { return text.Heavy().FontSize(size).Tint(color).Lines(1); }

// Adds the counter to the pill's text.
template <class Counter>
Node SmallCounter(std::string name, std::string icon) {
  // The counter sits on the label because it looks for the Text on its own object. The gap of 0
  // replaces the 8 that Pill() sets.
  return Pill(Icon(std::move(icon), 48), Digits(Label(), 38).With<Counter>().Grow())
      .Name(std::move(name))
      .Padding(10, 0, 10, 0)
      .Gap(0);
}

void AnimatePulse(Animator& animator) {
  // Keeps the pulse moving when game time is slowed or stopped.
  animator.unscaledTime = true;
  const auto swell = [&object = animator.object()](float t) { object.SetLocalScale(1 + 0.2f * Arch(t)); };
  // "Still" uses the same pose, so that the icon returns to its resting size after a pulse.
  animator.AddState({.name = "Still", .pose = swell})
      .AddState({.name = "Pulse", .seconds = 0.2f, .pose = swell, .next = "Still"})
      .OnTrigger("Potato Change", "Pulse");
}

Node PotatoCounter() {
  return Pill(Icon("icons/potato", 72).With<Animator>(AnimatePulse),
              Digits(Label(), 54).Name("Potatoes").Outlined().Left().Grow().With<UpdatePotatoText>(),
              Digits(Label(), 36, kSacrificeInk).Name("Coming Sacrifice").With<EachSecondUpdateSacrifice>())
      .Name("Potato Counter")
      .Padding(14, 0, 24, 0)
      .Then([](Widget& pill) {
        // The count is in one child and the pulse in another, so they are joined at the pill,
        // which holds both. The search takes the first match, so a second Animator placed ahead of
        // the icon would receive the pulse instead.
        pill.object().GetComponentInChildren<UpdatePotatoText>()->potatoChangeAnimator =
            pill.object().GetComponentInChildren<Animator>();
      });
}

Node Clock() {
  // The day and the time are text components in their own right, made with Node::Of, and not
  // counters added to a label.
  return Pill(Digits(Label("Day"), 44), Digits(Node::Of<DayTimeUpdateText>("Day"), 44).Left().Grow(),
              Digits(Node::Of<WorldTimeUpdateText>("Seconds"), 44, Palette::kGold))
      .Name("Clock")
      .Padding(24, 0)
      .Gap(10);
}

Node HappinessCounter() {
  return SmallCounter<UpdateHappinessText>("Happiness", "icons/happiness_3")
      .Set<UpdateHappinessText>([](UpdateHappinessText& counter) {
        // The icon is a sibling of the label, so the search starts from their parent. It has to be
        // set before the counter starts, because the first write already changes the picture.
        counter.happyImage = counter.object().parent()->GetComponentInChildren<Image>();
        // From happiest to unhappiest: UpdateHappinessText::OnChanged() picks by position, with 0
        // for the highest range.
        counter.happySprites = {"icons/happiness_3", "icons/happiness_2", "icons/happiness_1", "icons/happiness_0"};
      })
      .Add(ReminderBadge(Reminders::Happiness))
      .OnTap(OpenHappinessMenu);
}

Node DeitySymbol() {
  const Node symbol = Icon("", 48).With<SacrificeIconInitializer>([](SacrificeIconInitializer& icon) {
    // The list is read by the deity's number, so the values have to come in order from 0 without a
    // gap, or a deity would get another's symbol.
    for (const Deities deity : EnumValues<Deities>()) {
      icon.deitySymbols.push_back(Format("deities/symbols/{0}", ToInt(deity)));
    }
  });
  return Stack(symbol)
      .Name("Deity")
      .Then(Wear(Skins::Flat(Palette::kPaper, Skins::kRound)))
      .Size(60)
      .At(Place::BottomLeft, -12, 12);
}

void AnimateAlarm(Animator& animator) {
  animator.unscaledTime = true;
  const auto throb = [&object = animator.object()](float t) { object.SetLocalScale(1 + 0.05f * Wave(t)); };
  // The single state loops and needs no trigger; showing or hiding the indicator is what starts
  // and ends the alarm for the player.
  animator.AddState({.name = "Alarm", .seconds = 0.8f, .pose = throb, .loops = true});
}

Node SiegeIndicator() {
  return Column(Icon("icons/siege", 72), OutlinedLabel("Capital\nbesieged!", 30))
      .Name("Siege Indicator")
      .Then(Wear(Skins::Flat(Palette::kDanger, 26)))
      .Padding(14, 10)
      .Gap(0)
      .Align(Alignment::Center)
      .With<Animator>(AnimateAlarm)
      .Hidden();
}

}  // namespace

// The slots decide where a counter stands, so the counters need not know of each other.
void BuildCounters(GameObject& scene) {
  AddToHud(HudSlot::Leader, DeitySymbol());
  AddToHud(HudSlot::Potatoes, PotatoCounter());
  AddToHud(HudSlot::Clock, Clock());
  AddToHud(HudSlot::Lives, SmallCounter<UpdatePlayerHealthText>("Lives", "icons/heart"));
  AddToHud(HudSlot::Happiness, HappinessCounter());
  AddToHud(HudSlot::Builders, SmallCounter<UpdateBuilderText>("Builders", "icons/builder"));
  AddToHud(HudSlot::Development, SmallCounter<UpdateDevelopmentText>("Development", "icons/development"));
  AddToHud(HudSlot::Spies, SmallCounter<UpdateSpyText>("Spies", "icons/spy"));
  // The watcher sits on an object of its own. On the indicator it would be inactive along with it
  // and could never switch it on.
  AddObjectWith<CheckForSiege>(scene).thingToEnableDisable = AddToHud(HudSlot::Alerts, SiegeIndicator());
}

}  // namespace Kolvane
