#pragma once

#include <vector>

#include "core/api/service.h"
#include "factions/api/factions.h"
#include "platform/base/dictionary.h"
#include "platform/base/shared.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class GameObject;
class Hex_Info;
class ICoordinate;
struct Hex_Save;

using ProvinceList = std::vector<Ref<Hex_Info>>;

// Where every rule finds provinces. The lists are the registry's own: walk a copy when provinces may change hands.
class IMapList : public ISystemService {
 public:
  // Each faction's provinces, in the order it gained them. NoFaction has a list too.
  virtual Dictionary<Factions, ProvinceList>& FactionLandDictionary() = 0;
  // Empty for the sea and for cells outside the map.
  virtual Ref<Hex_Info> ReturnCoordObject(int c, int n) const = 0;
  virtual Ref<Hex_Info> ReturnCoordObject(const ICoordinate& coordinate) const = 0;
  virtual const ProvinceList& ObjHexEnumerable() const = 0;
  virtual void AddToObjHexList(Hex_Info& land) = 0;
  virtual Ref<Hex_Info> RandomObjHex() const = 0;
  virtual std::vector<Shared<Hex_Save>>& HexList() = 0;

  // One fog object for each cell, and those of them that lie over the sea.
  virtual std::vector<Ref<GameObject>>& FogObjects() = 0;
  virtual std::vector<Ref<GameObject>>& FogSea() = 0;
  virtual void AddFog(GameObject& fog, const ICoordinate& cell) = 0;
  // Empty for a cell outside the map.
  virtual Ref<GameObject> FogAt(const ICoordinate& cell) const = 0;

  virtual Ref<Hex_Info> CapitalObject() const = 0;
  virtual void SetCapitalObject(Hex_Info& capital) = 0;
};

// Shortcuts to the registry.
const ProvinceList& AllLand();
// A copy. Throws for a faction that has no list.
ProvinceList LandOf(Factions faction);
// Whoever holds them, in the order of the map.
ProvinceList CitiesAndCapital();
// These throw when there is no such province.
Hex_Info& ProvinceAt(const ICoordinate& cell);
Hex_Info& CapitalProvince();

}  // namespace Kolvane
