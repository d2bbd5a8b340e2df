#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace Kolvane {

// Each particle draws its own value between the two.
struct Spread {
  float least = 0;
  float most = least;
};

// Lengths are in world units, with y up, and angles in anticlockwise degrees.
struct ParticleStyle {
  std::string picture;  // empty for a plain dot
  float perSecond = 0;  // while it plays
  int burst = 0;        // when it begins to play
  Vec2 area;            // the size of the rectangle around the object in which they appear
  Spread seconds{1};
  Spread speed;
  Spread direction{0, 360};
  Vec2 gravity;
  Spread width{0.2f};
  float growth = 1;  // the size at the end of its life, as a multiple
  Spread rotation;
  Spread spin;  // a second
  Color color;
  Color endColor = color.WithAlpha(0);
  bool realTime = false;  // goes on under a pause
};

// Rain, smoke, sparks. The particles move with the object, and last only while it runs.
class ParticleEmitter : public Renderer {
 public:
  explicit ParticleEmitter(ParticleStyle style = {}) : style(std::move(style)) {}

  void Play();
  // The living particles see out their time.
  void Stop() { playing_ = false; }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  Rect LocalBounds() const override { return bounds_; }
  void Draw(DrawList& list) override;

  ParticleStyle style;
  bool playOnEnable = true;

 protected:
  void OnEnable() override;
  void OnDisable() override { particles_.clear(); }
  void OnFrame() override;

 private:
  // Where it began; the rest follows from its age.
  struct Particle {
    Vec2 start;
    Vec2 velocity;
    float seconds;
    float width;
    float rotation;
    float spin;
    float age = 0;
  };

  Vec2 PlaceOf(const Particle& particle) const;
  void MeasureBounds();

  std::vector<Particle> particles_;
  Rect bounds_;
  float due_ = 0;
  bool playing_ = false;
};

}  // namespace Kolvane
