#pragma once

#include <string>

#include "core/api/checks.h"
#include "platform/scene/game_object.h"

// What gives the map some life: weather, and a passing bird. None of it is saved.
namespace Kolvane {

class MiscellaneousMapGraphicChecksContainer;
class Widget;

// Each day, a small chance of a few days of rain or snow.
class RainCheck final : public MinuteCheck {
 public:
  explicit RainCheck(const MiscellaneousMapGraphicChecksContainer& scenery);

  void DoCheck() override;
  // Whether the weather still lasts.
  bool WaitTime() const;

  Ref<Widget> UIRainImage;
  Ref<GameObject> Particles;
  Ref<GameObject> ParticlesSnow;
  std::string rainLoop;
  bool usedRainParticles = false;
  int DaysOfRain = 0;
  int StartingRainDay = 0;
  bool IsRaining = false;

 private:
  Routine Weather();
  void SetTint(int alpha);
  void SetFalling(bool falling);
};

class BirdCheck final : public Second20Check {
 public:
  void DoCheck() override;
};

// Flies to the left, and is gone when it has flown far enough.
class CarrotBird_Component : public Component {
 public:
  float Speed = 0;
  float DistanceBeforeDestruction = 0;
  Vec3 StartingPosition;

 private:
  void OnEnable() override { StartingPosition = object().position(); }
  void OnFrame() override;
};

// Builds the weather's tint and particles, and starts both checks with the scene.
class MiscellaneousMapGraphicChecksContainer : public Component {
 public:
  std::string RainBackgroundSound = "world/rain";
  Ref<Widget> RainSimulator;  // the tint over the screen
  Ref<GameObject> RainParticles, SnowParticles;
  Shared<RainCheck> RainCheckInstance;
  Shared<BirdCheck> BirdCheckInstance;

 private:
  void OnStart() override;
};

}  // namespace Kolvane
