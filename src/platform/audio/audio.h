#pragma once

#include <string>
#include <string_view>

namespace Kolvane {

enum class AudioGroup { Music, Effects, Interface };

struct SoundOptions {
  float volume = 1;
  bool loop = false;

  bool operator==(const SoundOptions&) const = default;
};

// Sound in three groups with a volume each. A clip goes by its path under assets/audio/ without
// ".ogg". Sound goes on at time scale 0, and everything here works without a sound device. Loading
// a scene stops the looping sounds that are not music.
namespace Audio {

// Names a prepared sound for the rest of the application's life.
using SoundId = int;

bool ClipExists(std::string_view clip);
// The same clip, group and options give the same id. Throws ArgumentError for a missing clip.
SoundId Prepare(const std::string& clip, AudioGroup group, SoundOptions options = {});

// One music plays at a time, and goes on from where it was paused. Other sounds overlap, except
// that a loop already playing is left alone.
void Play(SoundId sound);
// Prepares and plays.
SoundId Play(const std::string& clip, AudioGroup group, SoundOptions options = {});
void Stop(SoundId sound);
void StopGroup(AudioGroup group);
void PauseAllMusic();
void StopLoopingEffects();

// Whether a music or a loop is playing.
bool IsPlaying(SoundId sound);
// How often the clip has been started, in any group.
int TimesPlayed(std::string_view clip);

// From 0 to 1. Takes effect at once, also on what is playing.
float volume(AudioGroup group);
void SetVolume(AudioGroup group, float volume);

}  // namespace Audio
}  // namespace Kolvane
