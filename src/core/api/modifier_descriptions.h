/*
 * Gives access to the wording and pictures of modifiers, with separate tables for province and
 * faction effects because their codes are separate enums.
 */
#pragma once

#include <string>

#include "core/api/modifier.h"
#include "core/api/service.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

using FactionModifierDescriptionDictionary = Dictionary<FactionModifierEffects, Modifier_Effect_Description>;
using HexModifierDescriptionDictionary = Dictionary<HexModifierEffects, Modifier_Effect_Description>;
using ModifierImagesDictionary = Dictionary<ModifierImages, std::string>;

// The wording of every modifier effect (assets/data/modifier_effects.toml) and the modifiers' pictures.
class IStoreModifierDescription : public IProcessorService {
 public:
  virtual const HexModifierDescriptionDictionary& HexModifierDescriptionDict() const = 0;
  virtual const FactionModifierDescriptionDictionary& FactionModifierDescriptionDict() const = 0;
  virtual const ModifierImagesDictionary& ModifierIconDict() const = 0;
};

// Returns a reference into the processor's table, so nothing is copied here. The image needs an
// entry in it, just as for Modifier_Class::Picture.
inline const std::string& ModifierIcon(ModifierImages image) {
  return GetProcessor<IStoreModifierDescription>().ModifierIconDict().at(image);
}

}  // namespace Kolvane
