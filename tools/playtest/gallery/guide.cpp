/*
 * Registers the pictures of the guide, each opened at a title over the main menu and led on by a
 * list of taps.
 */
#include "menu/api/guide.h"

#include "playtest/driver.h"
#include "playtest/gallery.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

// The title and taps are copied into the lambda, which runs long after this returns. The half
// second after each tap lets the page change before the next control is looked for.
GalleryEntry Opened(std::string name, std::string title, std::vector<std::string> taps = {}) {
  return {"guide-" + name, InMainMenu, [title, taps](Driver& game) {
            GetController<IGuideController>().OpenGuide(title);
            for (const std::string& control : taps) {
              game.Tap(control);
              game.Wait(0.5);
            }
          }};
}

const Register<GalleryEntry> kFront(Opened("front", ""));
const Register<GalleryEntry> kContents(Opened("contents", "", {"Contents", "Fold Buildings"}));
const Register<GalleryEntry> kSmallIcon(Opened("small-icon", "Diplomacy"));
const Register<GalleryEntry> kLargeIcon(Opened("large-icon", "Battles"));
const Register<GalleryEntry> kPanel(Opened("panel", "Getting Started"));
const Register<GalleryEntry> kTable(Opened("table", "Farms"));
const Register<GalleryEntry> kSieges(Opened("sieges", "Sieges"));

}  // namespace
}  // namespace Kolvane
