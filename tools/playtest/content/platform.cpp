/*
 * Registers two checks on the asset files themselves, whether or not any data names them: pictures
 * must avoid elements that are not drawn, and clips must be Ogg Vorbis.
 */
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/assets.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

// The rasteriser passes over these without a word.
constexpr std::string_view kUnknownElements[] = {"<text",   "<use",   "<clipPath", "<mask",
                                                 "<filter", "<image", "<pattern"};

void CheckPictures(Driver& game) {
  DrawList list;
  list.Reset({100, 100});
  for (const std::string& name : Assets::List("art", ".svg")) {
    const std::string svg = Assets::Read("art/" + name + ".svg");
    for (const std::string_view element : kUnknownElements) {
      if (ContainsText(svg, element)) Log::Error("The picture {0} uses {1}>, which is not drawn.", name, element);
    }
    // All pictures share one spot, since nothing looks at the result: drawing them once below is
    // the test.
    list.AddPicture(name, {0, 0, 32, 32});
  }
  DrawOffscreen(list, game.host().windowSize());
}

void CheckClips(Driver&) {
  for (const std::string& name : Assets::List("audio", ".ogg")) {
    const std::string head = Assets::Read("audio/" + name + ".ogg").substr(0, 64);
    // An Ogg page begins with OggS, and a Vorbis stream names its codec in the first packet, well
    // within 64 bytes. An Opus clip would pass the first test and fail the second.
    if (!head.starts_with("OggS") || !ContainsText(head, "vorbis")) Log::Error("The clip {0} is not Ogg Vorbis.", name);
  }
}

const Register<ContentCheck> kPictures({"platform-pictures", CheckPictures});
const Register<ContentCheck> kClips({"platform-clips", CheckClips});

}  // namespace
}  // namespace Kolvane
