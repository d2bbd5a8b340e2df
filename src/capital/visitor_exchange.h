#pragma once

#include <optional>
#include <string>
#include <vector>

#include "capital/api/resource_enum.h"
#include "capital/api/visitors.h"
#include "core/api/modifier.h"
#include "factions/api/factions.h"

namespace Kolvane {

class DataValue;

// One offer that a visitor can bring, from assets/data/visitors.toml.
struct VisitorExchange {
  VisitorType TypeOfVisitor = VisitorType::Research;
  // Whose body the visitor has and whose salt is traded. RivalryModifiers stands for the player's rival, and
  // AlignmentModifiers for their ally.
  Factions RaceOfVisitor = Factions::Russet;
  std::string Title;
  std::string Description;
  ResourceEnum LossExchange = ResourceEnum::No_Resource;
  ModifierType LossExchangeType = ModifierType::Addition;
  double LossAmount = 0;
  ResourceEnum GainExchange = ResourceEnum::No_Resource;
  ModifierType GainExchangeType = ModifierType::Addition;
  double GainAmount = 0;
};

// Throws a DataError for an offer that could not be carried out.
std::vector<VisitorExchange> ReadVisitorExchanges(const DataValue& document);
std::vector<VisitorExchange> LoadVisitorExchanges();

// One side of an exchange, settled as the visitor arrives: a percentage has become a number, and random research one
// of the three kinds.
class ExchangeTerm {
 public:
  static ExchangeTerm GainOf(const VisitorExchange& exchange);
  static ExchangeTerm LossOf(const VisitorExchange& exchange);

  // "+5 Potatoes"
  const std::string& text() const { return text_; }
  // Empty for a resource that visitors do not trade.
  std::string Picture() const;
  void Apply() const;

 private:
  ExchangeTerm(ResourceEnum resource, ModifierType reading, double amount, bool isLoss, Factions race);

  ResourceEnum resource_;
  bool isLoss_;
  int change_ = 0;
  std::optional<Factions> race_;
  std::string text_;
};

}  // namespace Kolvane
