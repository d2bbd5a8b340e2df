#pragma once

#include <initializer_list>

namespace Kolvane {

// Shapes for a pose's progress `t`, which runs from 0 to 1.

float EaseIn(float t);
float EaseOut(float t);
float EaseInOut(float t);
// Overshoots 1 a little before it settles: for things that pop up.
float EaseOutBack(float t);
// 0, up to 1 in the middle, and 0 again: a hop or a flash.
float Arch(float t);
// A sine between -1 and 1.
float Wave(float t, float cycles = 1);
// The progress of a part of an animation: 0 until `from`, 1 after `to`.
float Stretch(float t, float from, float to);

struct CurveKey {
  float at;
  float value;
};

// Eases from key to key, which must be in order: Keys(t, {{0, 0}, {0.2f, 90}, {1, 0}}).
float Keys(float t, std::initializer_list<CurveKey> keys);

}  // namespace Kolvane
