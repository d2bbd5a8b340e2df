/*
 * Plays the game's sounds through SDL_mixer. OpenMixer opens the audio device and only then makes
 * the Mixer, whose destructor closes it. Effects are loaded on first use, kept by clip and played
 * on a free channel, while music has a single stream and remembers where each tune was paused.
 * Stop and SetVolume find an effect by the sound last started on each channel.
 */
#include "platform/host/sdl/mixer.h"

#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "platform/base/log.h"
#include "platform/host/sdl/sdl_handles.h"

namespace Kolvane {
namespace {

constexpr int kChannels = 24;
constexpr int kMusicFadeMilliseconds = 300;

int Level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

class Mixer final : public AudioDevice {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannels);
    // No channel has played yet; the zeros it starts with would match a sound whose id is 0.
    soundOnChannel_.fill(-1);
  }

  ~Mixer() override {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Freed here and not with the members, since those go only after this body, when
    // Mix_CloseAudio has already shut the mixer down.
    tunes_.clear();
    chunks_.clear();
    Mix_CloseAudio();
  }

  void Play(const PreparedSound& sound, float volume) override {
    if (sound.group == AudioGroup::Music) return PlayMusic(sound, volume);
    const auto [entry, added] = chunks_.try_emplace(sound.clip);
    // A clip that fails to load stays in the map as null, so the error is logged once and later
    // calls return quietly.
    if (added) entry->second.reset(Loaded(Mix_LoadWAV(sound.path.c_str()), sound));
    const int channel = Mix_GroupAvailable(-1);
    if (!entry->second || channel < 0) return;
    soundOnChannel_.at(static_cast<std::size_t>(channel)) = sound.id;
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, entry->second.get(), sound.options.loop ? -1 : 0);
  }

  void Stop(const PreparedSound& sound) override {
    if (sound.id == music_) PauseMusic();
    // Comes after PauseMusic, which stores a position of its own. The check keeps operator[] from
    // adding an empty tune, which PlayMusic would take for one that failed to load.
    if (tunes_.contains(sound.id)) tunes_[sound.id].position = 0;
    ForChannelsOf(sound, [](int channel) { Mix_HaltChannel(channel); });
  }

  void PauseMusic() override {
    if (music_ < 0) return;
    Tune& tune = tunes_[music_];
    // Read before the halt, while the tune still has a position. One that has played to its end
    // starts over, as does one whose position SDL_mixer cannot tell, for which it answers -1.
    tune.position = Mix_PlayingMusic() ? std::max(Mix_GetMusicPosition(tune.music.get()), 0.0) : 0;
    Mix_HaltMusic();
    music_ = -1;
  }

  void SetVolume(const PreparedSound& sound, float volume) override {
    if (sound.id == music_) Mix_VolumeMusic(Level(volume));
    ForChannelsOf(sound, [&](int channel) { Mix_Volume(channel, Level(volume)); });
  }

 private:
  struct Tune {
    SdlHandle<Mix_Music, Mix_FreeMusic> music;
    double position = 0;
  };

  template <class T>
  static T* Loaded(T* clip, const PreparedSound& sound) {
    if (!clip) Log::Error("The audio clip {0} cannot be played: {1}", sound.clip, SDL_GetError());
    return clip;
  }

  void PlayMusic(const PreparedSound& sound, float volume) {
    PauseMusic();
    const auto [entry, added] = tunes_.try_emplace(sound.id);
    Tune& tune = entry->second;
    if (added) tune.music.reset(Loaded(Mix_LoadMUS(sound.path.c_str()), sound));
    if (!tune.music) return;
    music_ = sound.id;
    Mix_VolumeMusic(Level(volume));
    // Music counts plays but a channel counts repeats, so once is 1 here and 0 in Play.
    Mix_FadeInMusicPos(tune.music.get(), sound.options.loop ? -1 : 1, kMusicFadeMilliseconds, tune.position);
  }

  void ForChannelsOf(const PreparedSound& sound, auto action) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (soundOnChannel_[static_cast<std::size_t>(channel)] == sound.id) action(channel);
    }
  }

  std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::map<Audio::SoundId, Tune> tunes_;
  std::array<Audio::SoundId, kChannels> soundOnChannel_{};
  Audio::SoundId music_ = -1;
};

// The system's sound libraries fill the terminal with complaints when there is no sound card.
bool OpenDeviceQuietly() {
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return opened;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenMixer() {
  if (OpenDeviceQuietly()) return std::make_unique<Mixer>();
  Log::Warning("The game runs without sound: {0}", SDL_GetError());
  return nullptr;
}

}  // namespace Kolvane
