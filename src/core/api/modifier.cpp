/*
 * Builds modifiers from typed effect lists and words them for display. Effects and amounts are
 * parallel lists, matched by index, and the codes are stored as plain integers. The caller
 * therefore picks the faction or the province wording, which decides the table that the codes are
 * looked up in.
 */
#include "core/api/modifier.h"

#include "core/api/modifier_descriptions.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

// Each effect needs an entry in the table and an amount at its own index, even an effect whose
// text shows no number. Surplus amounts are never read.
template <class Effect>
std::string DescribeAll(const Modifier_Class& modifier,
                        const Dictionary<Effect, Modifier_Effect_Description>& descriptions) {
  std::vector<std::string> parts;
  for (size_t i = 0; i < modifier.effect.size(); ++i) {
    const auto& description = descriptions.at(static_cast<Effect>(modifier.effect[i]));
    parts.push_back(Modifier_Class::ModifierDescription(description, modifier.amount.at(i)));
  }
  return Join(parts, ", ");
}

}  // namespace

KOLVANE_FIELDS(Modifier_Class, "Modifier_Class", name, image, effect, amount, duration)

ModifierEffects::ModifierEffects(std::initializer_list<HexModifierEffects> effects)
    : ModifierEffects(std::vector(effects)) {}

// The copy into a vector selects the template constructor, which casts each effect to int; passing
// the list on directly would pick this constructor again.
ModifierEffects::ModifierEffects(std::initializer_list<FactionModifierEffects> effects)
    : ModifierEffects(std::vector(effects)) {}

Modifier_Class::Modifier_Class(std::string Name, ModifierImages Image, ModifierEffects Effects,
                               std::vector<double> Amount, double Duration)
    : name(std::move(Name)),
      image(Image),
      effect(std::move(Effects.codes)),
      amount(std::move(Amount)),
      duration(Duration) {}

// Only the number is compared, so asking a faction's modifier for a province effect can match an
// unrelated code.
bool Modifier_Class::Has(HexModifierEffects code) const { return Contains(effect, ToInt(code)); }

bool Modifier_Class::Has(FactionModifierEffects code) const { return Contains(effect, ToInt(code)); }

std::string Modifier_Class::Picture() const {
  return GetProcessor<IStoreModifierDescription>().ModifierIconDict().at(image);
}

std::string Modifier_Class::ModifierDescription(const Modifier_Effect_Description& DescriptionData, double amount) {
  const ModifierType type = DescriptionData.ModType;
  if (type == ModifierType::Description) return DescriptionData.ApplyText;
  // A negative amount brings its own minus sign and zero gets none. An x100_Percentage of 0.1
  // becomes "+10%", and an Addition of -1 stays "-1".
  return Format("{0}{1}{2} {3}", amount > 0 ? "+" : "", type == ModifierType::x100_Percentage ? amount * 100 : amount,
                type == ModifierType::Addition ? "" : "%", DescriptionData.ApplyText);
}

std::string Modifier_Class::FactionModifierDescription() const {
  return DescribeAll(*this, GetProcessor<IStoreModifierDescription>().FactionModifierDescriptionDict());
}

std::string Modifier_Class::HexModifierDescription() const {
  return DescribeAll(*this, GetProcessor<IStoreModifierDescription>().HexModifierDescriptionDict());
}

}  // namespace Kolvane
