#pragma once

#include <string>

#include "platform/serialization/saved_type.h"

// The names under which C++ types stand in a message.

namespace Kolvane::Nrbf {

inline constexpr char kGameLibrary[] = "Kolvane";

struct SavedName {
  std::string text;
  bool system;  // else it is in the game's library
};

SavedName NameOf(const SavedType& type);
// A generic system class over one or two types: "System.Collections.Generic.List`1[[System.Int32, mscorlib]]".
SavedName CollectionName(const char* name, const SavedType& first, const SavedType* second = nullptr);

}  // namespace Kolvane::Nrbf
