/*
 * Registers the pictures of the save screen, a panel of number rows, the debug menu and the
 * notices about saves and their folder. The notices are called up directly, so no spoiled file or
 * read-only folder is needed.
 */
#include "core/api/menu_cover.h"
#include "core/api/row_input_int.h"
#include "core/ui/save_screens.h"
#include "platform/host/application.h"
#include "platform/scene/scenes.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

void InDebugCampaign(Driver& game) {
  // Comes before the campaign starts, so that whatever is built at the start already finds debug
  // mode on.
  Application::SetDebug(true);
  StartCampaign(game);
}

void ShowNumberRowsOverTheMap(Driver&) {
  // Static because the picture is taken after this function returns; a local cover would be
  // destroyed by then.
  static PanelCover cover;
  cover.Open(Sheet("Options", NumberRow("Days", {.value = 90}, nullptr),
                   NumberRow("Enemy attack", {.value = 100, .isPercentage = true}, nullptr))
                 .Build());
}

const Register<GalleryEntry> kScreen({"core-game-screen", InLivedInCampaign, [](Driver& game) { game.Tap("Save"); }});
const Register<GalleryEntry> kPanel({"core-panel-over-map", InCampaign, ShowNumberRowsOverTheMap});
const Register<GalleryEntry> kDebug({"core-debug", InDebugCampaign, [](Driver& game) { game.Tap("Debug"); }});
// Needs no scene, unlike the two below, which are given the active scene's root.
const Register<GalleryEntry> kSpoiled({"core-unreadable-save", EmptyStage,
                                       [](Driver&) { ShowUnreadableSaveNotice(); }});
const Register<GalleryEntry> kReadOnly({"core-read-only-folder", InMainMenu,
                                        [](Driver&) { ShowNothingWillKeepNotice(Scenes::ActiveRoot()); }});
const Register<GalleryEntry> kUnguarded({"core-unguarded-folder", InMainMenu,
                                         [](Driver&) { ShowUnguardedNotice(Scenes::ActiveRoot()); }});

}  // namespace
}  // namespace Kolvane
