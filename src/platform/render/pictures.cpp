/*
 * Keeps a table of pictures by name and finds out their sizes without decoding them. Find fills it
 * at first use from the viewBox of an SVG asset, while FromBytes adds downloads with the size from
 * their headers. Entries are held by pointer and not removed, so a PictureInfo stays in place as
 * the table grows.
 */
#include "platform/render/pictures.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace Kolvane::Pictures {
namespace {

constexpr float kLargestDownloadedSide = 4096;

// Together with std::equal_to<> this allows a lookup by string_view without building a string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// A missing picture is kept as null, so that it is reported once.
std::unordered_map<std::string, std::unique_ptr<PictureInfo>, NameHash, std::equal_to<>> known;

std::string AssetOf(std::string_view name) { return "art/" + std::string(name) + ".svg"; }

std::optional<Rect> ViewBoxOf(std::string_view svg) {
  constexpr std::string_view kAttribute = "viewBox=";
  std::size_t at = svg.find(kAttribute);
  if (at == std::string_view::npos) return std::nullopt;
  at += kAttribute.size();
  Rect box{};
  for (float* number : {&box.x, &box.y, &box.width, &box.height}) {
    // Skips quotes, commas and spaces, so "0 0 24 12" and "0,0,24,12" read the same. At the end of
    // the text the search gives npos; the limit turns that into an empty range, which from_chars
    // reports as an error.
    at = std::min(svg.find_first_not_of("\"', ", at), svg.size());
    const auto [end, error] = std::from_chars(svg.data() + at, svg.data() + svg.size(), *number);
    if (error != std::errc{}) return std::nullopt;
    at = static_cast<std::size_t>(end - svg.data());
  }
  if (box.width <= 0 || box.height <= 0) return std::nullopt;
  return box;
}

std::unique_ptr<PictureInfo> Load(std::string_view name) {
  if (!Assets::Exists(AssetOf(name))) {
    Log::Error("The picture {0} is missing.", std::string(name));
    return nullptr;
  }
  const std::optional<Rect> viewBox = ViewBoxOf(Assets::Read(AssetOf(name)));
  if (!viewBox) {
    Log::Error("The picture {0} has no usable viewBox.", std::string(name));
    return nullptr;
  }
  return std::make_unique<PictureInfo>(PictureInfo{std::string(name), *viewBox, {}});
}

unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  unsigned value = 0;
  for (const char byte : bytes.substr(at, count)) {
    // The cast keeps a byte of 0x80 or more from being extended with ones over the higher bytes.
    value = value << 8 | static_cast<unsigned char>(byte);
  }
  return value;
}

Vec2 SizeOfPng(std::string_view bytes) {
  // The width and height are the first fields of the IHDR chunk, at bytes 16 to 23, hence the
  // least size of 24.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return {static_cast<float>(BigEndian(bytes, 16, 4)), static_cast<float>(BigEndian(bytes, 20, 4))};
}

// Walks the segments up to the one that opens the frame.
Vec2 SizeOfJpeg(std::string_view bytes) {
  // Starts behind the two-byte opening marker. Nine bytes must remain, because the width ends at
  // at + 8.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
    const unsigned marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      return {static_cast<float>(BigEndian(bytes, at + 7, 2)), static_cast<float>(BigEndian(bytes, at + 5, 2))};
    }
    // A second 0xFF is padding, so it moves on by one. Otherwise the stored length counts itself
    // but not the marker: a segment at 2 with length 16 is followed by one at 20.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

Vec2 SizeOfDownload(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return SizeOfPng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return SizeOfJpeg(bytes);
  return {};
}

}  // namespace

bool Exists(std::string_view name) {
  const auto found = known.find(name);
  // The table is asked first, because a download has no asset. An unknown name is neither loaded
  // nor logged here.
  return found != known.end() ? found->second != nullptr : Assets::Exists(AssetOf(name));
}

const PictureInfo* Find(std::string_view name) {
  if (name.empty()) return nullptr;
  auto found = known.find(name);
  if (found == known.end()) found = known.emplace(name, Load(name)).first;
  return found->second.get();
}

Vec2 Size(std::string_view name) {
  const PictureInfo* picture = Find(name);
  return picture ? Vec2{picture->viewBox.width, picture->viewBox.height} : Vec2{};
}

std::string FromBytes(std::string bytes) {
  const Vec2 size = SizeOfDownload(bytes);
  // Unrecognised bytes have size zero and are turned away here too.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestDownloadedSide) return {};
  // The same bytes get the name they already have, so repeated downloads do not fill the table.
  for (const auto& [name, picture] : known) {
    if (picture && picture->encoded == bytes) return name;
  }
  // The table only grows, so each download gets a new number.
  const std::string name = "downloaded:" + std::to_string(known.size());
  known[name] = std::make_unique<PictureInfo>(PictureInfo{name, {0, 0, size.x, size.y}, std::move(bytes)});
  return name;
}

}  // namespace Kolvane::Pictures
