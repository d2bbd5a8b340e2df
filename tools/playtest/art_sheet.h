#pragma once

#include <string>
#include <vector>

namespace Kolvane {

// A page of pictures with their names.
struct ArtSheet {
  // Every picture of the game, by its top folder: "art-icons-1" and so on.
  static std::vector<ArtSheet> All();

  void Save(const std::string& path) const;

  std::string name;
  std::vector<std::string> pictures;
};

}  // namespace Kolvane
