/*
 * Declares two stores that load in their constructors and then only answer lookups, so the
 * references and pointers they hand out refer to their own members.
 */
#pragma once

#include <vector>

#include "core/api/faction_descriptions.h"
#include "core/api/modifier_descriptions.h"
#include "factions/api/faction_description.h"

// The two processors that hold authored texts.
namespace Kolvane {

class FactionDescriptionProcessor final : public ProcessorBase, public IStoreFactionDescriptions {
 public:
  FactionDescriptionProcessor();
  // Null when the faction has no entry.
  const FactionDescription* GetDescription(Factions faction) const override;

 private:
  std::vector<FactionDescription> Descriptions;
};

class StoreModifierDescription final : public ProcessorBase, public IStoreModifierDescription {
 public:
  StoreModifierDescription();
  // Returned by reference without a copy, so a caller must not keep it beyond the processor's
  // life.
  const HexModifierDescriptionDictionary& HexModifierDescriptionDict() const override {
    return HexTileModifierDescriptionDictionary;
  }
  const FactionModifierDescriptionDictionary& FactionModifierDescriptionDict() const override {
    return factionDescriptions_;
  }
  const ModifierImagesDictionary& ModifierIconDict() const override { return ModifierSpritesDict; }

 private:
  ModifierImagesDictionary ModifierSpritesDict;
  HexModifierDescriptionDictionary HexTileModifierDescriptionDictionary;
  FactionModifierDescriptionDictionary factionDescriptions_;
};

}  // namespace Kolvane
