/*
 * Reads the visitors' offers from data and settles each side into a term that can be shown and
 * carried out. Rows go through ReadExchange and ReadSide, which turn down what could not be
 * honoured, and become VisitorExchange records. GainOf and LossOf build an ExchangeTerm from such
 * a record, and its constructor does the drawing and the arithmetic once. Text, picture and effect
 * all rest on that one result, so a term has to be kept from the visitor's arrival until the
 * player's answer, not built again.
 */
#include "capital/visitor_exchange.h"

#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/modifier_descriptions.h"
#include "military/api/training.h"
#include "notifications/api/event_effects.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

using enum ResourceEnum;

// For the resources from Potatoes to Salt, which are those that visitors trade.
constexpr std::array kIcons = {ModifierImages::Potatoes,
                               ModifierImages::Development,
                               ModifierImages::AttackResearch,
                               ModifierImages::StabilityResearch,
                               ModifierImages::IntatergenceResearch,
                               ModifierImages::AllResearch,
                               ModifierImages::HappyUp,
                               ModifierImages::ForceLimit,
                               ModifierImages::Hate,
                               ModifierImages::Empathy,
                               ModifierImages::Salt};
// The constructor of ExchangeTerm draws one of these in place of Random_Research_Points.
constexpr std::array kResearchKinds = {Military_Research_Points, Stability_Research_Points,
                                       Intatergence_Research_Points};

bool IsTraded(ResourceEnum resource) { return resource >= Potatoes && resource <= Salt; }
// A percentage needs a total to be taken of, and WholeAmount knows one for these two alone. A
// third resource added here needs its own base there, or it would be reckoned from the force
// limit.
bool HasPercentage(ResourceEnum resource) { return resource == Potatoes || resource == Force_Limit; }

// Empty for a percentage of something that has no total.
std::optional<int> WholeAmount(ResourceEnum resource, ModifierType reading, double amount) {
  if (reading == ModifierType::Addition) return ToInt(amount);
  // Asked ahead of HasPercentage, which is false for random research too and would only log and
  // carry on instead of throwing.
  if (resource == Random_Research_Points) {
    throw InvalidOperationError("Cannot turn anything other than addition types into an action.");
  }
  if (reading == ModifierType::Description) {
    throw InvalidOperationError("Description type is not allowed for the visitor manager!");
  }
  if (!HasPercentage(resource)) {
    Log::Error("This resource, {0} doesn't have a percentage value option.", resource);
    return std::nullopt;
  }
  // x1_Percentage counts in hundredths, while any other reading that gets here is already a
  // fraction. With 200 potatoes, 25 as x1_Percentage and 0.25 as a fraction both give 50.
  const int base = resource == Potatoes ? PlayerPotatoCount() : GetSystem<IManageTraining>().ForceLimit();
  return ToInt(base * (reading == ModifierType::x1_Percentage ? amount * 0.01 : amount));
}

std::string AmountText(std::optional<int> amount, ResourceEnum resource) {
  const std::string number = amount ? ToText(*amount) : "";
  std::string name = Replace(EnumName(resource), "_", " ");
  // The erase takes every s at the end of the name, which would turn Happiness into "Happine", so
  // that name is left whole.
  if (number.ends_with('1') && resource != Happiness) name.erase(name.find_last_not_of('s') + 1);
  return number + " " + name;
}

void ReadSide(const DataValue& side, Factions race, ResourceEnum& resource, ModifierType& reading, double& amount) {
  side.AllowOnly({"resource", "amount", "reading"});
  resource = side["resource"].Enum<ResourceEnum>();
  reading = side["reading"].Enum(ModifierType::Addition);
  amount = side["amount"].Double();
  if (!IsTraded(resource)) side.Fail("visitors do not trade this resource");
  // A loss is written as a positive amount as well; the constructor of ExchangeTerm gives it its
  // minus.
  if (amount <= 0) side.Fail("the amount must be above 0");
  if (reading == ModifierType::Description) side.Fail("the amount must be a number or a percentage");
  if (reading != ModifierType::Addition && !HasPercentage(resource)) {
    side.Fail("only Potatoes and Force_Limit can be given as a percentage");
  }
  // Apply hands the race to AddSalt just as it was read, so it has to name the faction whose salt
  // changes.
  if (resource == Salt && !Extension_Methods::OriginalFactions(race)) side.Fail("salt needs a named faction as race");
}

VisitorExchange ReadExchange(const DataValue& row) {
  row.AllowOnly({"type", "race", "title", "text", "loss", "gain"});
  VisitorExchange offer{.TypeOfVisitor = row["type"].Enum<VisitorType>(),
                        .RaceOfVisitor = row["race"].Enum(Factions::Russet),
                        .Title = row["title"].Text(),
                        .Description = row["text"].Text()};
  if (offer.TypeOfVisitor == VisitorType::Special) row["type"].Fail("no visitor of this type ever comes");
  // The race has to be read before the sides, because both are checked against it. A row that
  // gives none counts as Russet, also for salt.
  ReadSide(row["loss"], offer.RaceOfVisitor, offer.LossExchange, offer.LossExchangeType, offer.LossAmount);
  ReadSide(row["gain"], offer.RaceOfVisitor, offer.GainExchange, offer.GainExchangeType, offer.GainAmount);
  return offer;
}

}  // namespace

std::vector<VisitorExchange> ReadVisitorExchanges(const DataValue& document) {
  std::vector<VisitorExchange> exchanges;
  // The offers keep the order of the file. One bad row stops the whole read; it is not skipped.
  for (const DataValue& row : document["exchange"].Items()) exchanges.push_back(ReadExchange(row));
  return exchanges;
}

std::vector<VisitorExchange> LoadVisitorExchanges() { return ReadVisitorExchanges(LoadToml("data/visitors.toml")); }

ExchangeTerm ExchangeTerm::GainOf(const VisitorExchange& exchange) {
  return {exchange.GainExchange, exchange.GainExchangeType, exchange.GainAmount, /*isLoss=*/false,
          exchange.RaceOfVisitor};
}

ExchangeTerm ExchangeTerm::LossOf(const VisitorExchange& exchange) {
  return {exchange.LossExchange, exchange.LossExchangeType, exchange.LossAmount, /*isLoss=*/true,
          exchange.RaceOfVisitor};
}

ExchangeTerm::ExchangeTerm(ResourceEnum resource, ModifierType reading, double amount, bool isLoss, Factions race)
    : resource_(resource == Random_Research_Points ? Random::Pick(kResearchKinds) : resource), isLoss_(isLoss) {
  // A percentage is taken of what the player has at this moment. With 200 potatoes, a loss of 10
  // as x1_Percentage gives a change_ of -20 and the text "-20 Potatoes", and both stay so if the
  // player's stock changes before the answer.
  const std::optional<int> whole = WholeAmount(resource, reading, amount);
  // Without an amount the change is 0, and the text has the name but no number.
  change_ = whole.value_or(0) * (isLoss ? -1 : 1);
  // Only salt uses the race in Apply. ReadSide lets salt through as an addition only, so a salt
  // term read from data has its race set here.
  if (reading == ModifierType::Addition) race_ = race;
  const bool positive = reading != ModifierType::Addition || amount > 0;
  // The offer calls random research by that name; only its picture gives away the kind drawn on arrival.
  text_ = (isLoss ? (positive ? "-" : "+") : (positive ? "+" : "")) + AmountText(whole, resource);
}

std::string ExchangeTerm::Picture() const {
  // This check also keeps the index below within kIcons, where Potatoes, numbered 1, is entry 0.
  if (!IsTraded(resource_)) return "";
  // Happiness is the one picture with an arrow in it, and a price points it down.
  const ModifierImages icon =
      resource_ == Happiness && isLoss_ ? ModifierImages::HappyDown : kIcons.at(ToInt(resource_) - 1);
  return GetProcessor<IStoreModifierDescription>().ModifierIconDict().at(icon);
}

// The price is never refused: potatoes stop at 1, and the rest may go below 0.
void ExchangeTerm::Apply() const {
  // The sign is already in change_, so gains and prices share these calls: a price of 5 arrives as
  // -5. Random_Research_Points needs no case, since resource_ holds the kind that was drawn.
  switch (resource_) {
    case Potatoes:
      return AddSafePlayerPotatoes(change_);
    case Development_Cap:
      return AddDevelopmentCap(static_cast<float>(change_));
    case Military_Research_Points:
      return AddResearchPoints(ResearchTree::Military, change_);
    case Stability_Research_Points:
      return AddResearchPoints(ResearchTree::Stability, change_);
    case Intatergence_Research_Points:
      return AddResearchPoints(ResearchTree::Intatergence, change_);
    case Happiness:
      return AddHappiness(change_);
    case Force_Limit:
      return AddForceLimit(change_);
    case Rivalry_Points:
      return AddRivalry(change_);
    case Alignment_Points:
      return AddAlignment(change_);
    case Salt:
      if (race_) return AddSalt(*race_, change_);
      return Log::Error("No salt can be added because no race information was provided");
    default:
      return;
  }
}

}  // namespace Kolvane
