/*
 * Throws out particles with random starting values and lets them fly, grow and fade until their
 * time is up. Each frame ages the living ones, emits those that are due, removes the expired and
 * measures the bounds again. Positions and looks are worked out from the age when needed, so a
 * particle's starting values stay unchanged.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/render/draw_list.h"
#include "platform/render/pictures.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

constexpr int kMostParticles = 1000;

float Pick(Spread spread) { return Random::Cosmetic().Range(spread.least, spread.most); }

}  // namespace

void ParticleEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEmitter::Play() {
  playing_ = true;
  Emit(style.burst);
}

void ParticleEmitter::Emit(int count) {
  // At the limit the rest of the count is dropped, not put off.
  for (; count > 0 && particleCount() < kMostParticles; --count) {
    const Vec2 start{Pick({-0.5f, 0.5f}) * style.area.x, Pick({-0.5f, 0.5f}) * style.area.y};
    const float speed = Pick(style.speed);
    particles_.push_back({start, Rotated({speed, 0}, Pick(style.direction)), Pick(style.seconds), Pick(style.width),
                          Pick(style.rotation), Pick(style.spin)});
  }
}

void ParticleEmitter::OnFrame() {
  const float seconds = style.realTime ? Time::RealDelta() : Time::Delta();
  // Ageing comes before Emit, so that new particles are first drawn at age 0.
  for (Particle& particle : particles_) particle.age += seconds;
  if (playing_) due_ += style.perSecond * seconds;
  const int count = ToInt(due_);
  // The remainder is carried over, so a rate of 0.32 particles a frame still adds up.
  due_ -= count;
  Emit(count);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.seconds; });
  MeasureBounds();
}

// With y down.
Vec2 ParticleEmitter::PlaceOf(const Particle& particle) const {
  // This is start + velocity * t + gravity * t² / 2. With velocity 2, gravity -10 and age 1 the
  // particle has moved by (2 - 5) * 1 = -3, whatever the frame rate.
  const Vec2 place = particle.start + (particle.velocity + style.gravity * (particle.age / 2)) * particle.age;
  return {place.x, -place.y};
}

void ParticleEmitter::MeasureBounds() {
  Vec2 reach;
  for (const Particle& particle : particles_) {
    const Vec2 place = PlaceOf(particle);
    reach = {std::max(reach.x, std::abs(place.x)), std::max(reach.y, std::abs(place.y))};
  }
  // The rectangle is symmetric about the object, and the negative inset widens it by a margin for
  // the particles' own size. A growth below 1 must not shrink that margin, since particles begin
  // at their full width.
  bounds_ =
      Rect{-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}.Inset(-2 * style.width.most * std::max(style.growth, 1.0f));
}

void ParticleEmitter::Draw(DrawList& list) {
  const PictureInfo* picture = Pictures::Find(style.picture);
  const float tallness = picture ? picture->viewBox.height / picture->viewBox.width : 1;
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.seconds;
    const float width = particle.width * Lerp(1.0f, style.growth, lived);
    const Rect rect{-width / 2, -width * tallness / 2, width, width * tallness};
    const Color color = Lerp(style.color, style.endColor, lived);
    const float turn = picture ? particle.rotation + particle.spin * particle.age : 0;
    const DrawList::Scope scope(list);
    // Angles are anticlockwise with y up, so the turn changes sign on a canvas with y down.
    list.Transform(Affine::From(PlaceOf(particle), -turn, {1, 1}));
    picture ? list.AddPicture(picture, rect, {.tint = color}) : list.AddBox(rect, {.fill = color, .radius = width});
  }
}

}  // namespace Kolvane
