#pragma once

#include "core/api/world_data.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/achievements.h"
#include "support/campaign_test.h"

namespace Kolvane {

// A campaign in which no assassin comes by chance.
class CapitalTest : public CampaignTest {
 protected:
  using CampaignTest::CampaignTest;

  void SetUp() override { Restart(); }

  void Restart(GameModes mode = GameModes::Standard) {
    StartCampaign(game, mode);
    GetData<WorldData>().assassinationProbModifier = 0;
  }

  // The first text on or inside the object of that name.
  static Text& TextOf(std::string_view name) { return *Scenes::Find(name)->GetComponentInChildren<Text>(); }
};

}  // namespace Kolvane
