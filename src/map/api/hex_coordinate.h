#pragma once

#include <string>

#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// Anything that stands at one cell of the map.
class ICoordinate {
 public:
  virtual ~ICoordinate() = default;
  virtual int returnC() const = 0;  // the column
  virtual int returnN() const = 0;  // the row
};

// A cell of the map.
struct Hex_Coordinate : ICoordinate {
  Hex_Coordinate() = default;
  // The row comes first.
  Hex_Coordinate(int num, int col) : c(col), n(num) {}
  explicit Hex_Coordinate(const ICoordinate& cell) : c(cell.returnC()), n(cell.returnN()) {}

  int c = 0;
  int n = 0;

  int returnC() const override { return c; }
  int returnN() const override { return n; }
  Shared<Hex_Coordinate> Clone() const;
  std::string ToString() const;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
