#pragma once

#include <string>

#include "platform/audio/audio.h"

namespace Kolvane {

struct PreparedSound {
  Audio::SoundId id;
  std::string clip;
  std::string path;
  AudioGroup group;
  SoundOptions options;
};

// What the host provides for sound. Volumes are final, from 0 to 1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Music replaces the music that is playing, and goes on from where it was last paused.
  virtual void Play(const PreparedSound& sound, float volume) = 0;
  virtual void Stop(const PreparedSound& sound) = 0;
  virtual void PauseMusic() = 0;
  virtual void SetVolume(const PreparedSound& sound, float volume) = 0;
};

namespace Audio {

// Null for silence.
void SetDevice(AudioDevice* device);

}  // namespace Audio
}  // namespace Kolvane
