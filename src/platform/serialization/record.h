#pragma once

#include <vector>

// What a header needs to declare a saved record. A record is any class with a default constructor and a public
// `ListFields`:
//
//   struct WorldData : IDataReturnable {
//     int sec = 60;
//     Shared<ModeInformation> modeInformation;
//     void ListFields(FieldList& fields);
//   };
//
// Its .cpp includes field_list.h, which also says what a field may be, and names the fields once:
//
//   KOLVANE_FIELDS(WorldData, "WorldData", sec, modeInformation)

namespace Kolvane {

class FieldList;

// A vector that is saved as an array and not as a list. When the length is fixed, use std::array.
template <class T>
struct Array : std::vector<T> {
  using std::vector<T>::vector;
  Array() = default;
  Array(std::vector<T> items) : std::vector<T>(static_cast<std::vector<T>&&>(items)) {}
};

}  // namespace Kolvane
