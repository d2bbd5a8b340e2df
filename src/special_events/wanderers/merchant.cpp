/*
 * Brings the merchant into a campaign, walks him about and lets him talk to the player. One check
 * on the clock creates him beside the capital; another moves him, and the move itself runs the
 * callbacks that age and replace his offers. Talking to him can open the shop, which sells those
 * offers. The greeting depends on a counter in the preferences, while the offers and the days
 * without a talk live in his saved record, so the callbacks hold nothing themselves.
 */
#include "special_events/wanderers/merchant.h"

#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "notifications/api/dialogue.h"
#include "online/api/cloud_keys.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"
#include "platform/storage/preferences.h"
#include "special_events/ui/wanderer_figure.h"
#include "special_events/wanderers/merchant_shop.h"
#include "special_events/wanderers/wanderer_callbacks.h"
#include "special_events/wanderers/wanderer_system_base.h"

namespace Kolvane {
namespace {

constexpr int kArrivalDay = 8;
constexpr const char* kFigure = "dave";
// These two outlive campaigns.
constexpr const char* kMeetingsKey = "dave_meetings";
constexpr const char* kIntroductionsKey = "dave_introductions";
// The greeting's first reply, which the back key gives.
constexpr int kNotInterested = 0;

void CountUp(const char* key) { Preferences::SetInt(key, Preferences::GetInt(key) + 1); }

// GetGreetingText runs before Meet counts the current talk, so the number is that of earlier
// meetings: at the third talk the text says 2.
std::string InsertNums(std::string_view text) {
  return Replace(text, "{DAVE_MEET_COUNT}", ToText(Preferences::GetInt(kMeetingsKey)));
}

class DaveCallbacks final : public WandererCallbacks {
 public:
  void OnWandererMove(const WandererVisit& visit) override {
    std::vector<DaveOfferSaved>& offers = visit.Info.As<DaveWandererData>()->savedDaveOffers;
    for (DaveOfferSaved& offer : offers) ++offer.currentLifetime;
    const auto expired = std::erase_if(
        offers, [](const DaveOfferSaved& offer) { return offer.currentLifetime >= offer.maximumLifetime; });
    if (expired == 0) return;
    // If two of five offers expire, the draw excludes just the three that are left, so an offer
    // that has just gone can come back. The province is the one he has reached, and the draw may
    // return fewer offers than were dropped.
    const auto fresh =
        GetSystem<IDaveShop>().GenerateSavedRandomOffers(static_cast<int>(expired), *visit.location, offers);
    offers.insert(offers.end(), fresh.begin(), fresh.end());
  }

  void OnPlayerGreeting(const WandererVisit& visit) override { Meet(visit, visit.Personality->wandererName); }

  void OnWandererClick(const WandererVisit& visit) override {
    Log::Info("Wanderer Dave clicked.");
    Meet(visit, "Dave, the Merchant");
    CountUp(kIntroductionsKey);
    // A click resets what FeelsNeglected measures; the first greeting, through OnPlayerGreeting,
    // leaves it as it is.
    visit.Info.As<DaveWandererData>()->daysWithoutMeeting = 0;
  }

 private:
  WandererReplies GreetingReplies(const WandererVisit&) override {
    // The reply is an index into the texts below: 0 only closes the dialogue, 1 closes it and then
    // opens the shop. Whoever reorders the texts must change this test and kNotInterested too.
    const auto answer = [](int reply) {
      EndDialogue();
      if (reply == 1) GetSystem<IDaveShop>().EnableMenu();
    };
    return {{"I'm not interested.", "Show me your wares."}, answer};
  }

  void Meet(const WandererVisit& visit, std::string title) {
    const WandererReplies replies = CommunicationResponseInstructions(visit, GENERIC_GREETING_COM_KEY);
    Speak(kFigure, std::move(title),
          {.message = visit.Personality.As<DavePersonality>()->GetGreetingText(),
           .mood = "happy",
           .replies = replies.texts,
           .onReply = replies.onReply,
           .mustReply = true,
           .backKeyReply = kNotInterested});
    // Counted after the text is chosen, or the very first talk would already see 1 and miss the
    // first greeting.
    CountUp(kMeetingsKey);
  }
};

// Picks a random neighbouring province of the player's that is not special or taken. With none, he
// heads for the capital, and ClosestToTarget gives back his own province when no step is open.
Hex_Info& NextStop(const DaveWanderer& dave) {
  ProvinceList stops = Extension_Methods::FindSurroundingLand(*dave.CurrentLocation);
  std::erase_if(stops, [](const Ref<Hex_Info>& stop) {
    return !stop->IsPlayers() || stop->capital() || stop->monument() || stop->city() || stop->wanderer;
  });
  return stops.empty() ? dave.ClosestToTarget(CapitalProvince(), /*avoidCities=*/true) : *Random::Pick(stops);
}

bool FeelsNeglected(const DaveWanderer& dave) {
  const std::string setting = GetController<IControlCloudKeys>().GetObjectFromKey("dave_show_interval_key");
  const std::optional<int> interval = TryParseInt(setting);
  if (!interval) Log::Warning("The merchant's interval is not a whole number: {0}", setting);
  // With a setting of 3 he complains on the third walk after the last click, since the walk is
  // counted before this test. With a setting that is not a number he keeps quiet.
  return interval && dave.Data().daysWithoutMeeting >= *interval;
}

void HailPlayer(DaveWanderer& dave) {
  Speak(kFigure, dave.personality->wandererName,
        {.message = "You know, we haven't talked at all recently. You should take a look at my shop. You might find "
                    "something you like!",
         .replies = {"Oh?"},
         .onReply = [](int) { EndDialogue(); },
         .mustReply = true,
         .backKeyReply = 0});
  // Goes on to the usual talk, whose callback sets the days back to 0; otherwise he would complain
  // again on his next walk.
  dave.PlayerClicked();
}

class DaveWandererAI final : public WandererBaseAI {
 public:
  void CreateDecisionAI() override {
    StartCheck<GenericMinuteCheck>("Dave Move to Russet Tile", WalkForADay,
                                   [] { return "bruh something went wrong with the dave wanderer ai!"; });
  }

 private:
  static void WalkForADay() {
    for (const Ref<DaveWanderer>& dave : GetSystem<IDaveWandererSystem>().WandererList()) {
      dave->MoveToLocation(NextStop(*dave));
      ++dave->Data().daysWithoutMeeting;
      if (FeelsNeglected(*dave)) HailPlayer(*dave);
    }
  }
};

class SpawnDaveCheck final : public MinuteCheck {
  void DoCheck() override {
    if (DataReference::Day() != kArrivalDay) return;
    // Stopped before the land is looked at, so he gets a single attempt, even when the capital
    // turns out to have no neighbour.
    Stop();
    const ProvinceList neighbours = Extension_Methods::FindSurroundingLand(CapitalProvince());
    if (neighbours.empty()) return Log::Warning("The merchant stays away: the capital has no land beside it.");
    Hex_Info& gate = *neighbours.front();
    const auto data = MakeShared<DaveWandererData>(gate);
    // The record needs its offers before CreateWanderer, which moves him onto the province and so
    // runs OnWandererMove on them at once.
    data->savedDaveOffers = GetSystem<IDaveShop>().GenerateSavedRandomOffers(kOffersCarried, gate, {});
    GetSystem<IDaveWandererSystem>().CreateWanderer(data, gate);
  }
};

class DaveWandererSystem final
    : public WandererSystemBase<IDaveWandererSystem, DaveWandererData, DaveWandererAI, DaveWanderer> {
 public:
  explicit DaveWandererSystem(Ref<GameObject> daveButton) : daveButton_(daveButton) {}

  void InitializeService() override {
    // From day 8 on no check is started, and a loaded campaign relies on the saved records that
    // the base class restores.
    if (DataReference::Day() < kArrivalDay) StartCheck<SpawnDaveCheck>();
    WandererSystemBase::InitializeService();
  }

  void DaveClick() override {
    if (const Ref<DaveWanderer> dave = TheMerchant()) dave->PlayerClicked();
  }

  // His callbacks have opened the dialogue.
  void OnHexInfoOptionClicked(Hex_Info&, DaveWanderer&) override {}

 private:
  std::vector<Shared<DaveWandererData>>& SavedRecords() const override {
    return GetData<WandererData>().daveWandererList;
  }

  Ref<DaveWanderer> BuildWanderer(const DaveWandererData&, Hex_Info& location) override {
    // A newcomer and a restored merchant both pass through here, so the button appears in either
    // case.
    daveButton_->SetActive(true);
    return PlaceWanderer<DaveWanderer>(location, kFigure, DavePersonality::Load(), MakeShared<DaveCallbacks>());
  }

  Ref<GameObject> daveButton_;
};

}  // namespace

Shared<DavePersonality> DavePersonality::Load() {
  const DataValue file = LoadToml("data/wanderers/merchant.toml");
  file.AllowOnly({"name", "first_greeting", "greetings"});
  const auto dave = MakeShared<DavePersonality>();
  dave->wandererName = file["name"].Text();
  dave->initialGreeting = file["first_greeting"].Text();
  dave->greetings = file["greetings"].Texts();
  // GetGreetingText picks at random from this list, so it must hold something.
  if (dave->greetings.empty()) file.Fail("he needs at least one greeting");
  return dave;
}

std::string DavePersonality::GetGreetingText() const {
  return Preferences::GetInt(kMeetingsKey) <= 0 ? initialGreeting : InsertNums(Random::Pick(greetings));
}

bool DaveWanderer::Interactable() const {
  return CurrentLocation->IsPlayers() && !CurrentLocation->construction() && !CurrentLocation->beingAttacked();
}

Ref<DaveWanderer> TheMerchant() {
  const std::vector<Ref<DaveWanderer>>& merchants = GetSystem<IDaveWandererSystem>().WandererList();
  return merchants.empty() ? nullptr : merchants.front();
}

Shared<IDaveWandererSystem> DaveWandererSystemContainer::CreateNewSystem() {
  return MakeShared<DaveWandererSystem>(daveButton);
}

}  // namespace Kolvane
