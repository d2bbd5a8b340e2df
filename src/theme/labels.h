#pragma once

#include "theme/node.h"
#include "theme/palette.h"

// Nodes that show something: texts, pictures and small read-outs. Texts are centred, and dark or light to suit the
// surface that they are on.
namespace Kolvane {

Node Title(std::string text = "");    // heavy, 52
Node Heading(std::string text = "");  // heavy, 40
Node Label(std::string text = "");    // 36
Node Caption(std::string text = "");  // 30
// Heavy, white and outlined in contrast with whatever colour it is given: faction names, and text over pictures.
Node OutlinedLabel(std::string text = "", float size = 44);

Node Icon(std::string picture = "", float size = 64);
// As wide as its column and as high as its proportions ask, unless it is given a size.
Node Picture(std::string picture = "");
// A wide illustration in a rounded frame.
Node FramedPicture(std::string picture = "", float aspect = 2.2f);
// A picture `least` high that takes the height left over in its column, up to `most`, in its middle: what a tall screen
// spends its room on.
Node GrowingPicture(std::string picture, float least, float most);
// A framed scene whose middle, `least` wide for each unit high, always shows. On a tall screen it takes the height left
// over in its column, and shows more of the picture above and below that middle, up to the whole picture. A picture
// shown in it later has the proportions of the first.
Node GrowingScene(std::string picture, float least = 2.2f);
// The quiet line under a list that can be short, saying what would appear in it: a tall screen is not left blank.
Node ListNote(std::string text);
// A FigureView, this high, spanning `unitsHigh` of the world.
Node Figure(float height, float unitsHigh = 2);
// The russet ribbon of a panel's title.
Node Ribbon(std::string text = "");

// Of these, `.Into(menu.costText)` gives the value.
// An icon and a number on a dark pill.
Node StatPill(std::string icon, std::string value = "");
// An icon and a number.
Node Cost(std::string icon, std::string value = "");
// "Name ……… value", with an icon unless that is empty.
Node StatRow(std::string icon, std::string name, std::string value = "");

// A red disc with a count, hidden at first, that floats on its parent's top right corner.
Node Badge(std::string text = "!");

// A Slider from 0 to 1 that the player cannot move. Its first text lies on the bar.
Node ProgressBar(Color color = Palette::kGo);

}  // namespace Kolvane
