#pragma once

#include <string>

#include "factions/api/factions.h"
#include "platform/base/dictionary.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Text;

using FactionTextDictionary = Dictionary<Factions, Ref<Text>>;

// A menu's figures: one for each faction's leader, or for each other speaker by name.
using FactionSceneObjectDictionary = Dictionary<Factions, Ref<GameObject>>;
using StringSceneObjectDictionary = Dictionary<std::string, Ref<GameObject>>;

// A menu that shows the factions' leaders.
struct LeaderFigureHolder {
  virtual ~LeaderFigureHolder() = default;
  FactionSceneObjectDictionary factionLeaderObjects;
};

// Shows the figure of this key and hides the others.
template <class Key>
void ShowOnly(const Dictionary<Key, Ref<GameObject>>& figures, const Key& shown) {
  for (const auto& [key, figure] : figures) figure->SetActive(key == shown);
}

}  // namespace Kolvane
