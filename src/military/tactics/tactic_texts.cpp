/*
 * Turns the numeric codes of a tactic into the lines shown on screen. Codes outside the known
 * ranges give an empty text, which the caller can drop, and fractions are multiplied by 100 to
 * read as percentages.
 */
#include "military/tactics/tactic_texts.h"
#include <array>
#include "military/api/army.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"

namespace Kolvane {
namespace {

constexpr std::array kAlignedNames = {"reds", "whites", "yelows", "purples", "greens", "fingerlings"};

// Codes 0 to 5 attack and 6 to 11 defend, with two codes for each troop type; 12 to 15 name no
// troop. Even codes are AP and odd ones HP. Code 9 is thus defending, troop type 9 % 6 / 2 = 1,
// HP.
std::string TroopEffectText(int code, double amount) {
  const bool attacking = code < 6 || code == 12 || code == 13;
  const std::string troop = code < 12 ? ToText(static_cast<TroopType>(code % 6 / 2)) : "";
  return Format("{0}% {1}{2}{3}", SignedText(amount * 100), attacking ? "Attacking " : "Defending ", troop,
                code % 2 == 0 ? "AP " : "HP ");
}

std::string EffectWords(int code, double amount) {
  if (code >= 0 && code <= 15) return TroopEffectText(code, amount);
  switch (code) {
    case 16:
      return SignedText(amount * 100) + "% Battle Rate";
    case 17:
      return "Battle Rate: " + ToText(amount);
    case 18:
      return SignedText(amount) + " Battle Rate";
    case 19:
      return "Looting: " + ToText(amount * 100);
    case 20:
      return SignedText(amount * 100) + " Looting";
    case 21:
      return ToText(amount * 100) + "% Survivors";
    default:
      return "";
  }
}

}  // namespace

std::string RequirementText(int code) {
  if (code >= 1 && code <= 8) return Format("Military Gen must be above {0}.", code);
  if (code >= 9 && code <= 14) return Format("Must be aligned to the {0}.", kAlignedNames[code - 9]);
  return "";
}

std::string BattleRateText(double battleRate) {
  if (battleRate > 0) return "Battle Rate: " + ToText(battleRate);
  return battleRate == Tactic_Class::kUnstatedBattleRate ? "" : "Defender sets Battle Rate.";
}

// The chances may be fewer than the effects: a missing or zero one just drops the prefix, while
// 0.25 gives "25% Chance: ". Effects and amounts must both reach effectNum, or at() throws.
std::string EffectText(const Tactic_Parameter& aspect, int effectNum) {
  const double chance = effectNum < Count(aspect.probability) ? aspect.probability[effectNum] : 0;
  const std::string prefix = chance > 0 ? ToText(chance * 100) + "% Chance: " : "";
  return prefix + EffectWords(aspect.effects.at(effectNum), aspect.amounts.at(effectNum));
}

}  // namespace Kolvane
