// The helpers of extension_methods.h that work on cells and provinces, and the large timers' log text.
#include "core/api/extension_methods.h"
#include "core/api/large_dingler_timer_container.h"
#include "core/api/processors.h"
#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace Extension_Methods {

bool SimilarTo(const ICoordinate& thisCoordinate, const ICoordinate& Coordinate) {
  // Compares only the column and the row, so two different classes of ICoordinate match when they
  // stand on the same cell.
  return thisCoordinate.returnC() == Coordinate.returnC() && thisCoordinate.returnN() == Coordinate.returnN();
}

Shared<Hex_Coordinate> ReturnHexCoordinateForm(const ICoordinate& coordinate) {
  return GetProcessor<ICacheHexCoordinate>().GetHexCoordinate(coordinate);
}

Vec2 ReturnVector2Form(const ICoordinate& coordinate) {
  return {static_cast<float>(coordinate.returnC()), static_cast<float>(coordinate.returnN())};
}

Shared<Hex_Save> returnHex(const std::vector<Shared<Hex_Save>>& info, int c, int n) {
  // A cell must be in the list at most once, since SingleMatch throws on a second match. It gives
  // a pointer into the list, so the handle is copied out for the caller.
  const auto* found = SingleMatch(info, [=](const Shared<Hex_Save>& hex) { return hex->c == c && hex->n == n; });
  return found ? *found : nullptr;
}

Shared<Hex_Save> returnHex(const std::vector<Shared<Hex_Save>>& info, const ICoordinate& coordinates) {
  return returnHex(info, coordinates.returnC(), coordinates.returnN());
}

Ref<GameObject> returnCoordObject(const std::vector<Ref<GameObject>>& obj, int c, int n) {
  const Hex_Coordinate cell(n, c);
  // Every object in the list needs an ICoordinate, because the search goes through the whole list
  // even after a match, to notice a second one.
  const auto* found = SingleMatch(
      obj, [&](const Ref<GameObject>& object) { return SimilarTo(*object->GetComponent<ICoordinate>(), cell); });
  return found ? *found : nullptr;
}

std::vector<Ref<Hex_Info>> FindSurroundingLand(const Hex_Info& hexObject) {
  const int c = hexObject.c();
  const int n = hexObject.n();
  // The row of the last two neighbours depends on whether the column is even, as neighbouring
  // columns are offset by half a cell. From column 2, row 5, m is 6 and the side cells are (3, 5),
  // (1, 5), (3, 6) and (1, 6); from column 3, row 5, m is 4, which gives (4, 5), (2, 5), (4, 4)
  // and (2, 4).
  const int m = c % 2 == 0 ? n + 1 : n - 1;
  const IMapList& map = GetSystem<IMapList>();
  std::vector<Ref<Hex_Info>> land;
  for (const auto& [column, row] : {std::pair{c, n + 1}, {c, n - 1}, {c + 1, n}, {c - 1, n}, {c + 1, m}, {c - 1, m}}) {
    // Cells without a province are skipped, so the result may be shorter than six and a position
    // in it does not tell the direction.
    if (const Ref<Hex_Info> neighbour = map.ReturnCoordObject(column, row)) land.push_back(neighbour);
  }
  return land;
}

std::vector<Ref<Hex_Info>> FindSurroundingLand(const GameObject& gO) {
  if (const Ref<Hex_Info> province = gO.GetComponent<Hex_Info>()) return FindSurroundingLand(*province);
  Log::Error("FindSurroundingLand was used on {0}, which has no Hex_Info.", gO.name());
  return {};
}

std::vector<Ref<GameObject>> FindSurroundingLand(const GameObject& gO,
                                                 const std::vector<Ref<GameObject>>& listOfHexes) {
  const Ref<ICoordinate> centre = gO.GetComponent<ICoordinate>();
  std::vector<Ref<GameObject>> land = listOfHexes;
  std::erase_if(land, [&](const Ref<GameObject>& object) {
    return HexGrid::Distance(*centre, *object->GetComponent<ICoordinate>()) != 0;
  });
  return land;
}

std::array<bool, 6> FindWhichLandNoExist(const GameObject& gO, const std::vector<Ref<GameObject>>& listOfHexes) {
  const Ref<ICoordinate> centre = gO.GetComponent<ICoordinate>();
  std::array<bool, 6> missing{};
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    // Here the index is the direction, and true means that the list has nothing on that cell. Two
    // members on one neighbouring cell throw, as in any lookup through SingleMatch.
    missing[direction] = !returnCoordObject(listOfHexes, HexGrid::Neighbour(*centre, direction));
  }
  return missing;
}

}  // namespace Extension_Methods

std::string HexTimerLogText(const HexTimeLeftClass* record) {
  // A timer container passes its record on unchecked, so null has to be answered before the
  // record's location is read.
  if (!record) return "Generic HexTimer Data: NULL \n";
  return GetSystem<IMapList>().ReturnCoordObject(*record->Location)->ClassLogableInfo() + "Generic HexTimer Data: \n" +
         record->ClassLogableInfo() + "\n";
}

}  // namespace Kolvane
