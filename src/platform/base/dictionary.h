#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <utility>
#include <vector>

namespace Kolvane {

[[noreturn]] void ThrowKeyNotFound();
[[noreturn]] void ThrowDuplicateKey();

// A small table that is walked in the order in which its keys were added. Keys need only ==, a look-up is linear, and
// entries keep their addresses until they are removed.
template <class Key, class Value>
class Dictionary {
 public:
  using Entry = std::pair<Key, Value>;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries) : entries_(entries) {}

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  bool contains(const Key& key) const { return Find(key) != nullptr; }

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Throws KeyNotFoundError when the key is absent.
  const Value& at(const Key& key) const {
    const Value* value = Find(key);
    if (!value) ThrowKeyNotFound();
    return *value;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  // Adds a default value when the key is absent.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value()).second;
  }

  // Throws ArgumentError when the key is present.
  Value& Add(Key key, Value value) {
    if (contains(key)) ThrowDuplicateKey();
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }

  // For loaders that fill in the key afterwards.
  Entry& AddBlank() { return entries_.emplace_back(); }

  bool Remove(const Key& key) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (!(entry->first == key)) continue;
      entries_.erase(entry);
      return true;
    }
    return false;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

 private:
  std::list<Entry> entries_;
};

}  // namespace Kolvane
