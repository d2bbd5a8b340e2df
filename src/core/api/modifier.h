#pragma once

#include <string>
#include <vector>

#include "platform/base/enums.h"
#include "platform/serialization/record.h"

namespace Kolvane {

enum class FactionModifierEffects;
enum class HexModifierEffects;

KOLVANE_ENUM(ModifierImages, RedIcon, WhiteIcon, YellowIcon, PurpleIcon, GreenIcon, FingerlingIcon, Empathy, Hate,
             GrandBetrayal, Disorganized, Disliked, Astray, Resonant, Cultured, Faithful, Allied, Forest, Jungle,
             Grasslands, Desert, AP, HP, ForceLimit, TroopComposition, Encyclopedia, Dice, RangedUp, ArtilleryUp, Arid,
             Arctic, Mountainous, River, Volcanic, Legendary, Prestige, Gold, Chains, Tactic, HappyUp, HappyDown,
             Exploration, SpyGun, Expansion, Rebellion, AttackResearch, StabilityResearch, IntatergenceResearch,
             AllResearch, Harvest, Builder, Development, Spy, Chopping, Radiation, Potatoes, Salt, Hourglass, Skeleton,
             Syringe);

// How an amount is written: "+3", "+15%" for 0.15, "+15%" for 15, or not at all.
KOLVANE_ENUM(ModifierType, Addition, x100_Percentage, x1_Percentage, Description);

struct Modifier_Effect_Description {
  ModifierType ModType = ModifierType::Addition;
  std::string ApplyText;
};

// Effect codes of either kind, as a modifier stores them: `{HexModifierEffects::AttackAP,
// HexModifierEffects::NoBuild}`.
struct ModifierEffects {
  ModifierEffects() = default;
  ModifierEffects(std::initializer_list<int> effects) : codes(effects) {}
  ModifierEffects(std::initializer_list<HexModifierEffects> effects);
  ModifierEffects(std::initializer_list<FactionModifierEffects> effects);
  template <class Effect>
  ModifierEffects(const std::vector<Effect>& effects) {
    for (Effect effect : effects) codes.push_back(static_cast<int>(effect));
  }

  std::vector<int> codes;
};

// A named, pictured bundle of effects with an amount each. The list that holds it says whether its codes are a
// province's or a faction's.
//
//   Modifier_Class("Russet Boon", ModifierImages::AP, {FactionModifierEffects::AllAP}, {0.1}, /*days*/ 2)
struct Modifier_Class {
  static constexpr double kPermanent = -1;

  Modifier_Class() = default;
  Modifier_Class(std::string Name, ModifierImages Image, ModifierEffects Effects, std::vector<double> Amount,
                 double Duration = kPermanent);

  std::string name = "Default";
  ModifierImages image = ModifierImages::RedIcon;
  Array<int> effect;
  Array<double> amount;
  double duration = 1;  // in days; only a faction's modifiers run out

  bool Has(HexModifierEffects code) const;
  bool Has(FactionModifierEffects code) const;
  // The name of its picture.
  std::string Picture() const;

  // "+10% attack"
  static std::string ModifierDescription(const Modifier_Effect_Description& DescriptionData, double amount);
  // "+10% attack, -1 saltiness gain"
  std::string FactionModifierDescription() const;
  std::string HexModifierDescription() const;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
