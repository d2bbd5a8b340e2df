/*
 * Keeps a table of prepared sounds and tells an optional device what to play. A SoundId is an
 * index into that table, which only grows, so ids stay valid. The playing flags and play counts
 * are kept here whether or not there is a device, and a device set later is not told about sounds
 * already marked as playing.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/errors.h"
#include "platform/storage/assets.h"

namespace Kolvane::Audio {
namespace {

struct Sound : PreparedSound {
  // One-shot effects are never marked, because nothing here learns when a sound ends.
  bool playing = false;  // kept for music and loops only
  int timesPlayed = 0;

  bool isMusic() const { return group == AudioGroup::Music; }
  // The sound's own volume times its group's: 0.5 in a group at 0.4 gives 0.2.
  float finalVolume() const { return std::clamp(options.volume, 0.0f, 1.0f) * volume(group); }
};

std::vector<Sound> sounds;
// Indexed by AudioGroup, so a new group needs an entry here.
std::array<float, 3> volumes{1, 1, 1};
AudioDevice* device = nullptr;

// Throws std::out_of_range for an unknown id. Prepare can move the table's elements, so don't hold
// the reference across it.
Sound& SoundOf(SoundId id) { return sounds.at(static_cast<std::size_t>(id)); }

std::string AssetOf(std::string_view clip) { return "audio/" + std::string(clip) + ".ogg"; }

}  // namespace

void SetDevice(AudioDevice* newDevice) { device = newDevice; }

bool ClipExists(std::string_view clip) { return Assets::Exists(AssetOf(clip)); }

SoundId Prepare(const std::string& clip, AudioGroup group, SoundOptions options) {
  for (const Sound& sound : sounds) {
    if (sound.clip == clip && sound.group == group && sound.options == options) return sound.id;
  }
  if (!ClipExists(clip)) throw ArgumentError("The audio clip " + clip + " is missing.");
  const auto id = static_cast<SoundId>(sounds.size());
  sounds.push_back({{id, clip, Assets::PathOf(AssetOf(clip)), group, options}});
  return id;
}

void Play(SoundId id) {
  Sound& sound = SoundOf(id);
  if (sound.playing && sound.options.loop) return;
  // Must come before the flag is set, since it clears the flag of all music, this one included.
  if (sound.isMusic()) PauseAllMusic();
  sound.playing = sound.isMusic() || sound.options.loop;
  ++sound.timesPlayed;
  if (device) device->Play(sound, sound.finalVolume());
}

SoundId Play(const std::string& clip, AudioGroup group, SoundOptions options) {
  const SoundId id = Prepare(clip, group, options);
  Play(id);
  return id;
}

void Stop(SoundId id) {
  Sound& sound = SoundOf(id);
  sound.playing = false;
  if (device) device->Stop(sound);
}

void StopGroup(AudioGroup group) {
  for (const Sound& sound : sounds) {
    // Stops every sound of the group, marked as playing or not, because one-shots carry no mark.
    if (sound.group == group) Stop(sound.id);
  }
}

void PauseAllMusic() {
  for (Sound& sound : sounds) {
    if (sound.isMusic()) sound.playing = false;
  }
  if (device) device->PauseMusic();
}

void StopLoopingEffects() {
  for (const Sound& sound : sounds) {
    if (sound.playing && !sound.isMusic()) Stop(sound.id);
  }
}

bool IsPlaying(SoundId id) { return SoundOf(id).playing; }

int TimesPlayed(std::string_view clip) {
  int times = 0;
  for (const Sound& sound : sounds) {
    // One clip can have several entries, one for each group and set of options.
    if (sound.clip == clip) times += sound.timesPlayed;
  }
  return times;
}

float volume(AudioGroup group) { return volumes.at(static_cast<std::size_t>(group)); }

void SetVolume(AudioGroup group, float volume) {
  // Written so that NaN fails the comparison and becomes 0.
  volumes.at(static_cast<std::size_t>(group)) = volume > 0 ? std::min(volume, 1.0f) : 0;
  for (const Sound& sound : sounds) {
    if (device && sound.group == group) device->SetVolume(sound, sound.finalVolume());
  }
}

}  // namespace Kolvane::Audio
