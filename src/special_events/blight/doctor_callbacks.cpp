/*
 * Gives blight doctors of five characters their effect on the provinces they cross and their talk
 * with the player. CallbacksOf picks the behaviour object for a character; its move hooks act on
 * the province of the visit, and its greeting offers a question and, if DealOn returns one, a
 * deal. Deals and offers go out through DoctorSays, and their outcomes run later, when the player
 * picks a reply. The behaviour objects hold no fields: what a doctor has already done is kept in
 * his BlightWandererData, as eventChainStarted.
 */
#include "special_events/blight/doctor_callbacks.h"

#include <optional>

#include "construction/api/construction.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "special_events/api/blight.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

constexpr int kFirstHospital = BuildingType(BuildingFamily::Hospital, 1);
constexpr const char* kQuarantineRequest = "Could you quickly quarantine this province?";
constexpr const char* kIntrigued = "I'm intrigued, go on.";

// Whether a draw from 0 to `draws` - 1 gives this value.
bool Draws(int value, int draws) { return Random::Range(0, draws) == value; }

// Precondition here and in DoctorOf: the visit is a blight doctor's, since the result of the cast
// is dereferenced at once.
BlightWandererData& RecordOf(const WandererVisit& visit) { return *visit.Info.As<BlightWandererData>(); }
const BlightDoctorPersonality& DoctorOf(const WandererVisit& visit) {
  return *visit.Personality.As<BlightDoctorPersonality>();
}

bool IsComputers(const Hex_Info& province) {
  return Extension_Methods::OriginalNonPlayerFactions(province.occupation());
}

void Cure(Hex_Info& province) { GetSystem<IBlightSystem>().RemoveBlightFromTile(province); }

// The test leaves a blighted province as it is, so Resettle can call this without knowing the
// state of the tile.
void InfectIfHealthy(Hex_Info& province) {
  if (!province.IsBlighted()) GetSystem<IBlightSystem>().AddBlightToTile(province);
}

// The player must have more than the price, and otherwise hears the refusal.
bool PlayerPays(int price, const char* refusal) {
  // At a price of 500, a player with 500 potatoes is refused and one with 501 keeps 1. Callers
  // must stop on false, because the refusal has then been given as the answer.
  const bool canPay = PlayerPotatoCount() > price;
  canPay ? AddPlayerPotatoes(-price) : AnswerWith(refusal);
  return canPay;
}

void SellCure(Hex_Info& province, int price, const char* refusal) {
  if (!PlayerPays(price, refusal)) return;
  Cure(province);
  EndDialogue();
}

// Only a rich owner buys one.
void SellCompostCenter(Hex_Info& province, bool takesBuilder) {
  FactionData& owner = FactionOf(province.occupation());
  // An owner with exactly 5000 buys nothing; one with 5001 pays 1000 and keeps 4001, so the
  // purchase can't put him in debt.
  if (owner.Potatoes <= 5000) return;
  const auto order = MakeShared<BuildingTimerClass>(0, province, BuildingType(BuildingFamily::CompostCenter, 1));
  order->NoReturnBuilder = !takesBuilder;
  GetSystem<IManageConstruction>().InitiateTimer(order);
  owner.Potatoes -= 1000;
}

bool MayOfferChain(const WandererVisit& visit) {
  return visit.location->IsPlayers() && visit.Info->playerGreeted && !RecordOf(visit).eventChainStarted;
}

// The first reply accepts. The offer is spent whatever the player answers.
void OfferChain(const WandererVisit& visit, std::vector<std::string> replies) {
  // Set before the dialogue opens, so a player who declines or walks away is not asked again by
  // this doctor.
  RecordOf(visit).eventChainStarted = true;
  const auto answer = [tree = DoctorOf(visit).eventChain](int reply) {
    if (reply != 0) return AnswerWith("A pity.");
    StartTree(tree);
    EndDialogue();
  };
  DoctorSays(visit, DoctorOf(visit).eventChainStartLine, {std::move(replies), answer});
}

// What the player can ask of a doctor, his terms, and the reply that accepts them.
struct Deal {
  std::string request;
  std::string terms;
  std::string acceptance;
  void (*carryOut)(Hex_Info& province);
};

// The single reply accepts, so its index is ignored, and a player who wants no deal leaves the
// dialogue. Visit and deal are captured by value because the handler outlives this call.
void ProposeDeal(const WandererVisit& visit, const Deal& deal) {
  DoctorSays(visit, deal.terms, {{deal.acceptance}, [visit, deal](int) { deal.carryOut(*visit.location); }});
}

// A tapped doctor can be asked a question, and perhaps for a deal.
class GenericDoctorCallbacks : public WandererCallbacks {
  virtual std::optional<Deal> DealOn(const Hex_Info&) const { return std::nullopt; }

  WandererReplies GreetingReplies(const WandererVisit& visit) final {
    const ConversationPair talk = Random::Pick(DoctorOf(visit).randomQuestions);
    const std::optional<Deal> deal = DealOn(*visit.location);
    const auto answer = [visit, talk, deal](int reply) {
      if (reply == 0) return AnswerWith(talk.Answer);
      // The greeting is closed before the terms open as a dialogue of their own. The request's
      // text is added under the same condition that fills the deal, so value() has something to
      // return here.
      EndDialogue();
      ProposeDeal(visit, deal.value());
    };
    WandererReplies replies{{talk.Question}, answer};
    // The request must come second: the handler takes index 0 for the question and anything else
    // for the request.
    if (deal) replies.texts.push_back(deal->request);
    return replies;
  }
};

// In it for the profit.
class GenericBlightDoctorCallbacks final : public GenericDoctorCallbacks {
  void BeforeWandererMove(const WandererVisit& visit) override {
    Hex_Info& province = *visit.location;
    // The draw stands last, so it is made just for blighted provinces of computer factions. One
    // time in five the cure goes ahead, if the owner has more than 3000 potatoes, and costs him
    // 500.
    if (!IsComputers(province) || !province.IsBlighted() || !Draws(1, 5)) return;
    FactionData& owner = FactionOf(province.occupation());
    if (owner.Potatoes <= 3000) return;
    Cure(province);
    owner.Potatoes -= 500;
  }

  void OnWandererMove(const WandererVisit& visit) override {
    // An unasked offer, made on average at one move in 14 on the player's blighted land, for half
    // of what Quarantine charges through the greeting.
    if (!visit.location->IsPlayers() || !visit.location->IsBlighted() || !Draws(1, 14)) return;
    ProposeDeal(visit, {.terms = Format("This tile here, {0} has the blight. I'll get rid of it for a special "
                                        "discounted price: <color=red>500 potatoes</color>!",
                                        visit.location->provinceName()),
                        .acceptance = "Sure, get rid of it.",
                        .carryOut = CureAtADiscount});
  }

  std::optional<Deal> DealOn(const Hex_Info& province) const override {
    if (!province.IsBlighted()) return std::nullopt;
    return Deal{kQuarantineRequest, "Of course, for a price. Think you can spare <color=red>1000 potatoes</color>? ",
                "Yes, just get it done!", Quarantine};
  }

  static void CureAtADiscount(Hex_Info& province) {
    SellCure(province, 500, "Ah. But unfortunately you don't have a measly 500 potatoes to spare. Too bad.");
  }

  static void Quarantine(Hex_Info& province) {
    SellCure(province, 1000, "I'm sorry, but if you can't pay up, then I can't get it done.");
  }
};

// Builds hospitals, and looks for someone to head the search for a cure.
class IdealistBlightDoctorCallbacks final : public GenericDoctorCallbacks {
  void BeforeWandererMove(const WandererVisit& visit) override {
    Hex_Info& province = *visit.location;
    if (!IsComputers(province) || province.building() != kNoBuilding || !Draws(1, 8)) return;
    if (CanBuildOn(province)) SellCompostCenter(province, /*takesBuilder=*/true);
  }

  void OnWandererMove(const WandererVisit& visit) override {
    // One move in 80 gets past this line, and none once the cure project has started. The player's
    // offer is tried first, then a computer faction as head; either way this doctor's chain must
    // still be unused.
    if (!Draws(3, 80) || GetData<NotificationSaveData>().BlightCureData->EventStarted) return;
    if (MayOfferChain(visit)) {
      OfferChain(visit, {kIntrigued});
    } else if (!RecordOf(visit).eventChainStarted && WouldHeadProject(visit.location->occupation())) {
      HeadProject(FactionOf(visit.location->occupation()));
    }
  }

  std::optional<Deal> DealOn(const Hex_Info& province) const override {
    const int building = province.building();
    const bool upgrades = building == kFirstHospital + 1 || building == kFirstHospital + 2;
    if (!CanBuildOn(province) || (building != kNoBuilding && !upgrades)) return std::nullopt;
    return Deal{upgrades ? "Could you upgrade the hospital here?" : "Could you build a hospital here?",
                "Of course. I will need resources to do so, however. <color=red>1500 Potatoes</color> should suffice.",
                "I think we can afford that.", BuildHospital};
  }

  static bool CanBuildOn(const Hex_Info& province) {
    return !province.construction() && !province.beingAttacked() && !province.beingSpied() && !province.city() &&
           province.ModifierCanBuild();
  }

  static void BuildHospital(Hex_Info& province) {
    if (!PlayerPays(1500, "Unfortunately, I don't think you can afford it right now.")) return;
    // An empty province gets kFirstHospital; otherwise the number rises by one, so kFirstHospital
    // + 1 becomes kFirstHospital + 2. The price has been paid by now.
    GiveBuilding(province, province.building() == kNoBuilding ? kFirstHospital : province.building() + 1, 60);
    AnswerWith("Perfect. I'll get it done right away.");
  }

  // The day must be past the limit: on day 45 Purple and Yellow agree, while White and Fingerling
  // still refuse. A faction not named here, such as Russet, gets false from the last line.
  static bool WouldHeadProject(Factions faction) {
    using enum Factions;
    if (faction == Purple || faction == Yellow) return Day() > 40;
    if (faction == White || faction == Fingerling) return Day() > 50;
    return (faction == Green || faction == Red) && Day() > 60;
  }

  static void HeadProject(FactionData& head) {
    head.Potatoes -= 5000;
    Notify(Format("The blight doctor Pirole has started an international search for the blight cure. It looks as if "
                  "the {0} faction has agreed to head the project.",
                  head.FactionName()),
           "International Cure Project", NotificationImages::BlightCure);
    StartSpecialEvent(SpecialEventTypes::BlightCure);
  }
};

// Carries the blight on his boots.
class IdiotBlightDoctorCallbacks final : public GenericDoctorCallbacks {
  void BeforeWandererMove(const WandererVisit& visit) override {
    Hex_Info& province = *visit.location;
    // Asks for an owner, not for a computer faction, so the player's provinces are infected too,
    // one healthy province in three.
    if (!province.IsUnclaimed() && !province.IsBlighted() && Draws(1, 3)) InfectIfHealthy(province);
  }

  void OnPlayerGreeting(const WandererVisit& visit) override {
    // One greeting in 15 starts the chain, without the consent that OfferChain asks for. The flag
    // is set first, so it starts once for this doctor.
    if (RecordOf(visit).eventChainStarted || !Draws(3, 15)) return;
    RecordOf(visit).eventChainStarted = true;
    StartTree(DoctorOf(visit).eventChain);
  }
};

// Quarantines by force.
class PragmaticBlightDoctorCallbacks final : public GenericDoctorCallbacks {
  void BeforeWandererMove(const WandererVisit& visit) override {
    Hex_Info& province = *visit.location;
    if (!IsComputers(province) || province.building() != kNoBuilding || !Draws(1, 8)) return;
    if (!province.monument() && !province.city() && !province.construction())
      SellCompostCenter(province, /*takesBuilder=*/false);
  }

  void OnWandererMove(const WandererVisit& visit) override {
    if (MayOfferChain(visit) && Draws(3, 25)) OfferChain(visit, {"Count me in.", "Ask someone else."});
  }

  std::optional<Deal> DealOn(const Hex_Info& province) const override {
    if (!province.IsBlighted()) return std::nullopt;
    return Deal{kQuarantineRequest,
                "I can, but it would take drastic measures that may upset the locals. If I do this, then "
                "<color=green>the blight will be removed from this tile</color>, but the loyal faction will gain "
                "<color=red>+10 Saltiness</color>.",
                "Just get it done!", Quarantine};
  }

  // Takes no potatoes. The salt goes to the faction that the people are loyal to, which need not
  // be the one that holds the province.
  static void Quarantine(Hex_Info& province) {
    Cure(province);
    AddSalt(province.loyalty(), 10);
  }
};

// Uses the blight as a weapon against a province's people.
class SinisterBlightDoctorCallbacks final : public GenericDoctorCallbacks {
  void BeforeWandererMove(const WandererVisit& visit) override {
    Hex_Info& province = *visit.location;
    // A Red province loyal to Yellow, for example, is blighted and becomes loyal to Red. Where
    // holder and loyalty already agree, nothing happens.
    if (Draws(2, 15) && IsComputers(province) && province.loyalty() != province.occupation())
      Resettle(province, province.occupation());
  }

  void OnWandererMove(const WandererVisit& visit) override {
    if (MayOfferChain(visit) && PlayerHasRival()) OfferChain(visit, {kIntrigued});
  }

  std::optional<Deal> DealOn(const Hex_Info& province) const override {
    if (province.loyalty() == Factions::Russet) return std::nullopt;
    return Deal{"Could you help this province?",
                "If by help, you mean systematically target undesirable populations with the blight in an act of "
                "bio-terrorism, then yes. It can be done for the price of <color=red>3000 Potatoes</color>. After I'm "
                "done, the tile will be of <color=green>Russet loyalty</color>, and will <color=red>have the "
                "blight</color>. And yes, I <i>am</i> evil.",
                "Do it. Don't let anyone know I told you to.", ResettleForPlayer};
  }

  static void Resettle(Hex_Info& province, Factions people) {
    InfectIfHealthy(province);
    province.SetLoyalty(people);
  }

  static void ResettleForPlayer(Hex_Info& province) {
    // Must return before Resettle, or a player who can't pay would still get the blight and the
    // new loyalty.
    if (!PlayerPays(3000, "I would, but it looks like you don't have 3000 potatoes to spend.")) return;
    AnswerWith("Of course. No one will know.");
    Resettle(province, Factions::Russet);
  }
};

}  // namespace

// LoadDoctorTemplates calls this once for each doctor, and the object then serves all his visits,
// so state belongs in the record and not in a behaviour's fields. The switch has no default, which
// lets a compiler warn of a character without a case; a value that matches none reaches the throw.
Shared<WandererCallbacks> CallbacksOf(DoctorCharacter character) {
  switch (character) {
    case DoctorCharacter::Generic:
      return MakeShared<GenericBlightDoctorCallbacks>();
    case DoctorCharacter::Idealist:
      return MakeShared<IdealistBlightDoctorCallbacks>();
    case DoctorCharacter::Idiot:
      return MakeShared<IdiotBlightDoctorCallbacks>();
    case DoctorCharacter::Pragmatic:
      return MakeShared<PragmaticBlightDoctorCallbacks>();
    case DoctorCharacter::Sinister:
      return MakeShared<SinisterBlightDoctorCallbacks>();
  }
  throw ArgumentError(Format("There is no doctor of the character {0}.", character));
}

void DoctorSays(const WandererVisit& visit, std::string message, const WandererReplies& replies) {
  const BlightDoctorPersonality& doctor = DoctorOf(visit);
  Speak(doctor.communicationID, doctor.wandererName,
        {.message = std::move(message), .replies = replies.texts, .onReply = replies.onReply});
}

}  // namespace Kolvane
