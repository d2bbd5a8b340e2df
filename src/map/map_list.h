#pragma once

#include "core/api/game_saver.h"
#include "map/api/map_list.h"

namespace Kolvane {

// The province registry. It saves nothing itself: its records are those of MapData.
class MapList final : public IMapList, public DependsOn<IGameSaver> {
 public:
  void InitializeService() override;

  Dictionary<Factions, ProvinceList>& FactionLandDictionary() override { return factionLands_; }
  Ref<Hex_Info> ReturnCoordObject(int c, int n) const override;
  Ref<Hex_Info> ReturnCoordObject(const ICoordinate& coordinate) const override;
  const ProvinceList& ObjHexEnumerable() const override { return objectHex_; }
  void AddToObjHexList(Hex_Info& land) override;
  Ref<Hex_Info> RandomObjHex() const override;
  std::vector<Shared<Hex_Save>>& HexList() override { return hex_; }
  std::vector<Ref<GameObject>>& FogObjects() override { return fogObjects_; }
  std::vector<Ref<GameObject>>& FogSea() override { return fogSea_; }
  void AddFog(GameObject& fog, const ICoordinate& cell) override;
  Ref<GameObject> FogAt(const ICoordinate& cell) const override;
  Ref<Hex_Info> CapitalObject() const override { return capital_; }
  void SetCapitalObject(Hex_Info& capital) override;

  void TellMeAmountOfFogSeaObjects() const;

 private:
  Dictionary<Factions, ProvinceList> factionLands_;
  ProvinceList objectHex_;
  ProvinceList objHexList_;  // by cell
  std::vector<Shared<Hex_Save>> hex_;
  std::vector<Ref<GameObject>> fogObjects_;
  std::vector<Ref<GameObject>> fogByCell_;
  std::vector<Ref<GameObject>> fogSea_;
  Ref<Hex_Info> capital_;
};

}  // namespace Kolvane
