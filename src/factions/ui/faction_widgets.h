#pragma once

#include <vector>

#include "factions/api/scene_object_dictionaries.h"
#include "platform/base/shared.h"
#include "theme/potato_figure.h"

// What the factions' screens have in common.
namespace Kolvane {

class Image;
class Node;
class Text;
class Widget;
struct Modifier_Class;

// A potato for a screen, which moves also while the game is paused.
PotatoFigure AddMenuPotato(GameObject& stage, std::string_view character = "");

// The six leaders on one spot, hidden until `ShowOnly` picks one.
Node LeaderFigures(FactionSceneObjectDictionary& figures, float height, PotatoMood mood = PotatoMood::Calm);
// The same in their throne room, beside a banner. The room takes what height its page leaves over.
Node LeaderInHall(FactionSceneObjectDictionary& figures, Ref<Image>& banner, PotatoMood mood);
// A strip to swipe through the six factions, over the name and description of the one on show; add the buttons to it.
// The index that `reactable` is told is the faction's number.
Node FactionChooser(Component& reactable, Ref<Text>& title, Ref<Text>& description, std::string advice);
// Stands in the place of a button that cannot be offered.
Node RefusalNote(std::string reason);
// A bar with a number on it.
Node Meter(Color color, int least, int most);

void ShowInFactionColor(Text& text, std::string words, Factions faction);
// Replaces the modifier rows in the list, and leaves its other children.
void ShowModifierRows(Widget& list, const std::vector<Shared<Modifier_Class>>& modifiers);

}  // namespace Kolvane
