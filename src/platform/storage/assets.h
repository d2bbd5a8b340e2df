#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's read-only files, by their path under assets/, such as "data/offers.toml".
namespace Kolvane::Assets {

// "assets" beside the program or in a folder above it; KOLVANE_ASSETS overrides that.
const std::string& folder();
std::string PathOf(std::string_view path);

bool Exists(std::string_view path);
// Throws FileError.
std::string Read(std::string_view path);
// The files at any depth under a folder that end in the extension, sorted, without the folder and
// the extension: List("art", ".svg") gives "icons/potato" and so on.
std::vector<std::string> List(std::string_view subfolder, std::string_view extension);

}  // namespace Kolvane::Assets
