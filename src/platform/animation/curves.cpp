/*
 * Computes easing curves as plain functions of progress, with Keys building on Stretch and
 * EaseInOut to join several values.
 */
#include "platform/animation/curves.h"

#include <cmath>

#include "platform/base/geometry.h"
#include "platform/base/numbers.h"

namespace Kolvane {

float EaseIn(float t) { return t * t; }
float EaseOut(float t) { return 1 - EaseIn(1 - t); }
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

float EaseOutBack(float t) {
  constexpr float kOvershoot = 1.7f;
  const float rest = t - 1;
  // Starts at 0, peaks near 1.1 at about t = 0.58 and ends at 1.
  return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

float Arch(float t) { return 4 * t * (1 - t); }
float Wave(float t, float cycles) { return std::sin(t * cycles * 2 * kPi); }
// Testing `to` first means equal bounds make a step and never reach the division.
float Stretch(float t, float from, float to) { return t >= to ? 1 : t <= from ? 0 : (t - from) / (to - from); }

float Keys(float t, std::initializer_list<CurveKey> keys) {
  const CurveKey* previous = keys.begin();
  for (const CurveKey& key : keys) {
    // Before the first key both ends are that key, which gives its value. With keys {0, 0} and
    // {0.2, 90}, t = 0.1 is halfway and gives 45.
    if (t < key.at) return Lerp(previous->value, key.value, EaseInOut(Stretch(t, previous->at, key.at)));
    previous = &key;
  }
  return previous ? previous->value : 0;
}

}  // namespace Kolvane
