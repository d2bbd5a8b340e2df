#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace Kolvane {

// A pseudo-random generator that gives the same numbers on every machine.
class Generator {
 public:
  explicit Generator(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // From `low` up to but without `high`; `low` when they are equal.
  int Range(int low, int high);
  float Range(float low, float high);
  // From 0 up to but without 1.
  double Value();

  template <class Container>
  void Shuffle(Container& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }

 private:
  uint64_t state_;
};

// The game's chance. Never put two draws in one argument list or one sum: C++ does not fix their order.
namespace Random {

// The one source of every generator. The host calls it at start-up.
void Seed(uint64_t seed);

int Range(int low, int high);
float Range(float low, float high);
double Value();

// One of the items; throws when there is none.
template <class Container>
decltype(auto) Pick(const Container& items) {
  return items.at(Range(0, static_cast<int>(std::size(items))));
}

// A generator apart from the global one, freshly seeded.
Generator NewGenerator();

// For blinks, particles and other looks, so that what is drawn never changes how a campaign goes.
Generator& Cosmetic();

// For tests: the next whole-number draws of `Range` give these values, each held within the range asked for.
void Script(std::initializer_list<int> draws);
void ClearScript();

}  // namespace Random
}  // namespace Kolvane
