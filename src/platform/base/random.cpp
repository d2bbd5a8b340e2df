#include "platform/base/random.h"

#include <deque>

#include "platform/base/numbers.h"

namespace Kolvane {

uint64_t Generator::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Generator::Range(int low, int high) {
  const int64_t width = int64_t{high} - low;
  if (width == 0) return low;
  const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(width < 0 ? -width : width));
  return static_cast<int>(width < 0 ? low - step : low + step);
}

float Generator::Range(float low, float high) { return low + (high - low) * static_cast<float>(Value()); }

double Generator::Value() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

namespace Random {
namespace {

Generator source(0);
Generator global(1);
Generator cosmetic(2);
std::deque<int> script;

}  // namespace

void Seed(uint64_t seed) {
  source = Generator(seed);
  global = NewGenerator();
  cosmetic = NewGenerator();
}

int Range(int low, int high) {
  if (script.empty()) return global.Range(low, high);
  const int draw = script.front();
  script.pop_front();
  return high > low ? Clamp(draw, low, high - 1) : low;
}

float Range(float low, float high) { return global.Range(low, high); }
double Value() { return global.Value(); }
Generator NewGenerator() { return Generator(source.Next()); }
Generator& Cosmetic() { return cosmetic; }
void Script(std::initializer_list<int> draws) { script.insert(script.end(), draws); }
void ClearScript() { script.clear(); }

}  // namespace Random
}  // namespace Kolvane
