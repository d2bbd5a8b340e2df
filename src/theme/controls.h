#pragma once

#include "theme/node.h"

// Nodes that the player operates. A button's object is named after its label; give it a Name if that is empty.
namespace Kolvane {

// With an optional icon before the label. Ref<Button>::SetDisabledReason greys one out and says why.
Node PrimaryButton(std::string label = "", std::string icon = "");    // green: the screen's main action
Node SecondaryButton(std::string label = "", std::string icon = "");  // sand
Node DangerButton(std::string label = "", std::string icon = "");     // red
Node GoldButton(std::string label = "", std::string icon = "");       // for buying and rewards
// Round, with a picture only; it is named after the picture's last word ("menu" for "icons/menu").
Node IconButton(std::string icon, float size = 96);
// A paper disc with an outlined word across its lower edge, as in the ring on the map.
Node RoundButton(std::string icon, std::string label, float size = 124);
// An icon above a word, as in the bottom bar.
Node TileButton(std::string icon, std::string label);
// The round red one, named "Close".
Node CloseButton();
// For a menu that switches its pages itself: colour it with Palette::kTabOn and kTabOff.
Node TabButton(std::string label, std::string icon = "");

// A Slider with a handle.
Node SliderBar(float min = 0, float max = 1, float value = 0);
Node WholeSliderBar(int min, int max, int value = 0);
// Toggles: the whole row is the target.
Node Switch(std::string label, bool on = false);
Node Checkbox(std::string label, bool on = false);
// A TextInput.
Node TextField(std::string placeholder = "", int characterLimit = 64);
// A TreeView with the game's rows; put it in a Scroll.
Node Tree();

}  // namespace Kolvane
