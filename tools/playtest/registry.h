#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Kolvane {

// Adds an entry, which has a `name`, to the list of its kind as the program starts:
//   const Register<Step> kBack({"back", "", PressBack});
// So each folder keeps its own steps, commands, gallery entries and checks in its own file.
template <class Entry>
class Register {
 public:
  explicit Register(Entry entry) {
    Entries().insert(std::ranges::upper_bound(Entries(), entry.name, {}, &Entry::name), std::move(entry));
  }

  // Sorted by name, so the order of linking does not matter.
  static const std::vector<Entry>& All() { return Entries(); }

  static const Entry* Find(std::string_view name) {
    const auto found = std::ranges::find(Entries(), name, &Entry::name);
    return found == Entries().end() ? nullptr : &*found;
  }

 private:
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace Kolvane
