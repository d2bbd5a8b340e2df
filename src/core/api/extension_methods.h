#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "factions/api/factions.h"
#include "platform/base/geometry.h"
#include "platform/base/random.h"
#include "platform/base/shared.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class GameObject;
class Hex_Info;
class ICoordinate;
struct Hex_Coordinate;
struct Hex_Save;

// Small helpers that nearly every rule uses.
namespace Extension_Methods {

// ---- Factions

// Red to Fingerling.
constexpr bool OriginalNonPlayerFactions(Factions fac) { return fac >= Factions::Red && fac <= Factions::Fingerling; }
// The same, and the Russets.
constexpr bool OriginalFactions(Factions fac) { return fac >= Factions::Red && fac <= Factions::Russet; }

// The saltiness that an aggression of the Russets adds.
constexpr int SaltinessGainFromRussetAggression() { return 10; }

// ---- Lists

[[noreturn]] void ThrowSeveralMatches();

// The one item that matches, or null. Two are an `InvalidOperationError`.
template <class List, class Predicate>
auto* SingleMatch(List& items, Predicate matches) {
  decltype(&*items.begin()) found = nullptr;
  for (auto& item : items) {
    if (!matches(item)) continue;
    if (found) ThrowSeveralMatches();
    found = &item;
  }
  return found;
}

// A faction's entry in a list of `FactionData::FactionToInt`, or null.
template <class List>
auto* GetValue(List& thisList, Factions fac) {
  return SingleMatch(thisList, [fac](const auto& entry) { return entry.faction == fac; });
}

// With a generator of its own, so that the game's other draws stay as they were.
template <class List>
void Shuffle(List& list) {
  Random::NewGenerator().Shuffle(list);
}

// The number of rows that reach this column.
int GetJaggedColumnLength(const std::vector<std::vector<bool>>& jaggedArray, int columnIndex);

// ---- Cells and provinces

bool SimilarTo(const ICoordinate& thisCoordinate, const ICoordinate& Coordinate);
// The cell's shared coordinate, which is what a record should hold.
Shared<Hex_Coordinate> ReturnHexCoordinateForm(const ICoordinate& coordinate);
template <class Handle>
std::vector<Shared<Hex_Coordinate>> ReturnHexCoordinateForm(const std::vector<Handle>& coordinates) {
  std::vector<Shared<Hex_Coordinate>> shared;
  for (const Handle& coordinate : coordinates) shared.push_back(ReturnHexCoordinateForm(*coordinate));
  return shared;
}
// The column and the row.
Vec2 ReturnVector2Form(const ICoordinate& coordinate);

// These find the one member at a cell, or none.
Shared<Hex_Save> returnHex(const std::vector<Shared<Hex_Save>>& info, int c, int n);
Shared<Hex_Save> returnHex(const std::vector<Shared<Hex_Save>>& info, const ICoordinate& coordinates);
Ref<GameObject> returnCoordObject(const std::vector<Ref<GameObject>>& obj, int c, int n);
template <class Handle>
Handle returnCoordObject(const std::vector<Handle>& obj, int c, int n) {
  const Handle* found = SingleMatch(obj, [=](const Handle& at) { return at->returnC() == c && at->returnN() == n; });
  return found ? *found : nullptr;
}
template <class Handle, class Coordinate>
Handle returnCoordObject(const std::vector<Handle>& obj, const Coordinate& coordinates) {
  return returnCoordObject(obj, coordinates.returnC(), coordinates.returnN());
}

// The neighbouring provinces: the two of its own column, the two of its own row, and then the other two.
std::vector<Ref<Hex_Info>> FindSurroundingLand(const Hex_Info& hexObject);
// Empty, with an error, for an object that is no province.
std::vector<Ref<Hex_Info>> FindSurroundingLand(const GameObject& gO);
// The members of the list that neighbour the province, in the list's order.
std::vector<Ref<GameObject>> FindSurroundingLand(const GameObject& gO, const std::vector<Ref<GameObject>>& listOfHexes);
// For each direction, clockwise from the top: whether no member of the list stands there.
std::array<bool, 6> FindWhichLandNoExist(const GameObject& gO, const std::vector<Ref<GameObject>>& listOfHexes);

// ---- Direct children

std::vector<Ref<GameObject>> GetChildren(const GameObject& parent);
// Empty, with a warning, when there is none.
Ref<GameObject> GetChildWithName(const GameObject& parent, std::string_view objectName);
std::vector<Ref<GameObject>> GetChildrenWithName(const GameObject& parent, std::string_view objectName);
std::vector<Ref<GameObject>> GetChildrenWithTag(const GameObject& parent, std::string_view tagName);

// ---- Texts

// "+15.50%" for 0.155
std::string percentageDescription(double value);
// "+3", "+0", "-0.5"
std::string tokenDescription(double value);
// "1:15" for 75
std::string timeDescription(int seconds);
std::string CapitalizeAll(std::string_view str);
// The first `length` UTF-16 units; no character is cut in two.
std::string Truncate(std::string_view str, int length);

}  // namespace Extension_Methods
}  // namespace Kolvane
