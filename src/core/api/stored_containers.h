#pragma once

#include <vector>

#include "platform/base/dictionary.h"
#include "platform/base/log.h"

namespace Kolvane {

enum class Factions;

// A dictionary that can be stored as two parallel lists. Tables that are only ever built in code use `Dictionary`.
template <class TKey, class TValue>
class EditorSerializedDictionary : public Dictionary<TKey, TValue> {
 public:
  using Dictionary<TKey, TValue>::Dictionary;

  void OnBeforeSerialize() {
    keyData = this->Keys();
    valueData = this->Values();
    Log::Info("OnBeforeSerialize called. Size of keyData: {0}", keyData.size());
  }

  // A repeated key ends with its later value, and what one list has more than the other is ignored.
  void OnAfterDeserialize() {
    this->clear();
    for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) (*this)[keyData[i]] = valueData[i];
    Log::Info("OnAfterDeserialize called. Size of keyData: {0}", keyData.size());
  }

  std::vector<TKey> keyData;
  std::vector<TValue> valueData;
};

template <class T>
struct ListWrapper {
  std::vector<T> myList;
};

// One value for each faction.
template <class T>
struct FactionComparableClass {
  Dictionary<Factions, T> Data;
};

}  // namespace Kolvane
