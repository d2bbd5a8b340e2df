/*
 * Builds a red caption in a column whose component looks for the save file on each enable and
 * switches the caption, its child, rather than itself.
 */
#include "menu/api/saved_campaign_warning.h"

#include "core/api/game_saver.h"
#include "platform/storage/files.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class HiddenWithoutASave final : public Component {
  void OnEnable() override { object().Child(0).SetActive(Files::Exists(SAVE_FILE_NAME)); }
};

}  // namespace

Node SavedCampaignWarning() {
  return Column(Caption("<color=red>A new campaign replaces the one you have saved.</color>"))
      .With<HiddenWithoutASave>();
}

}  // namespace Kolvane
