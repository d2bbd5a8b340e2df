#include "map/map_list.h"

#include "factions/api/faction_data.h"
#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

using HexGrid::kMaxSize;

// -1 outside the grid.
int CellIndex(int c, int n) { return c >= 0 && c < kMaxSize && n >= 0 && n < kMaxSize ? c * kMaxSize + n : -1; }
int CellIndex(const ICoordinate& cell) { return CellIndex(cell.returnC(), cell.returnN()); }

}  // namespace

void MapList::InitializeService() {
  objHexList_.assign(kMaxSize * kMaxSize, nullptr);
  fogByCell_.assign(kMaxSize * kMaxSize, nullptr);
  factionLands_.Add(Factions::NoFaction, {});
  FactionTable().ForEachActiveFaction([this](Factions faction, FactionData&) { factionLands_.Add(faction, {}); });
}

Ref<Hex_Info> MapList::ReturnCoordObject(int c, int n) const {
  const int index = CellIndex(c, n);
  return index < 0 ? nullptr : objHexList_[index];
}

Ref<Hex_Info> MapList::ReturnCoordObject(const ICoordinate& coordinate) const {
  return ReturnCoordObject(coordinate.returnC(), coordinate.returnN());
}

void MapList::AddToObjHexList(Hex_Info& land) {
  objHexList_.at(CellIndex(land)) = land;
  objectHex_.push_back(land);
}

Ref<Hex_Info> MapList::RandomObjHex() const { return Random::Pick(objectHex_); }

void MapList::AddFog(GameObject& fog, const ICoordinate& cell) {
  fogByCell_.at(CellIndex(cell)) = fog;
  fogObjects_.push_back(fog);
}

Ref<GameObject> MapList::FogAt(const ICoordinate& cell) const {
  const int index = CellIndex(cell);
  return index < 0 ? nullptr : fogByCell_[index];
}

void MapList::SetCapitalObject(Hex_Info& capital) { capital_ = capital; }

void MapList::TellMeAmountOfFogSeaObjects() const { Log::Info("There are {0} fog sea objects.", Count(fogSea_)); }

const ProvinceList& AllLand() { return GetSystem<IMapList>().ObjHexEnumerable(); }

ProvinceList LandOf(Factions faction) { return GetSystem<IMapList>().FactionLandDictionary().at(faction); }

ProvinceList CitiesAndCapital() {
  ProvinceList cities = AllLand();
  std::erase_if(cities, [](const Ref<Hex_Info>& province) { return !province->city() && !province->capital(); });
  return cities;
}

Hex_Info& ProvinceAt(const ICoordinate& cell) { return *GetSystem<IMapList>().ReturnCoordObject(cell); }

Hex_Info& CapitalProvince() { return *GetSystem<IMapList>().CapitalObject(); }

}  // namespace Kolvane
