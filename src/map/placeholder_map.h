#pragma once

#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "map/api/hex_gen.h"
#include "map/api/map_list.h"
#include "platform/base/errors.h"

namespace Kolvane {

// For a scene without a map: lets the services that wait for one start all the same.
class HexGenerationSystemContainer final : public SystemContainer<IHexGeneration> {
 public:
  class mockHexGen final : public IHexGeneration, public DependsOn<IGameSaver> {
   public:
    Ref<Hex_Info> CapitalHexInfo() const override { return {}; }
    Dictionary<Factions, ProvinceList>& FactionLandDictionary() const {
      throw InvalidOperationError("The placeholder map's lands are not implemented.");
    }
  };

 private:
  Shared<IHexGeneration> CreateNewSystem() override { return MakeShared<mockHexGen>(); }
};

}  // namespace Kolvane
