#pragma once

#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace Kolvane {

// What is known of a picture without drawing it. It lives as long as the application.
struct PictureInfo {
  std::string name;
  Rect viewBox;         // in the picture's own units, y down
  std::string encoded;  // the bytes of a downloaded picture; empty for one of the assets
};

// Pictures go by their path under assets/art/ without ".svg".
namespace Pictures {

bool Exists(std::string_view name);
// Null for the empty name. Also null for a missing picture, which is logged as an error once.
const PictureInfo* Find(std::string_view name);
// The picture's own width and height; zero when there is none.
Vec2 Size(std::string_view name);

// Makes a downloaded PNG or JPEG usable like any other picture, and returns the name it was given.
// Returns the empty name when the bytes are no such picture, or an unreasonably large one.
std::string FromBytes(std::string bytes);

}  // namespace Pictures
}  // namespace Kolvane
