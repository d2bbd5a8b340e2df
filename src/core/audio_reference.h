/*
 * Declares the sound helper and the container that creates it. The container lists the clips and
 * hands that list to the helper, whose three public play methods differ only in the group they
 * pass to Play.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/api/audio_helper.h"
#include "core/api/service_container.h"
#include "platform/base/enums.h"

namespace Kolvane {

// The order matters: the table of folders and mixer groups is indexed by these values.
KOLVANE_ENUM(SoundEffectType, UI, Music, World);

struct AudioRegistrationClass {
  std::string AudioFile;
  std::string ReferenceName;
  SoundEffectType AudioType = SoundEffectType::UI;
  bool loop = false;  // for world sounds only
};

// Every clip in the three groups' folders, under its file's name.
std::vector<AudioRegistrationClass> ListGameSounds();

class Audio_Reference final : public IAudioHelper {
 public:
  using NameMap = std::map<std::string, int>;

  explicit Audio_Reference(std::vector<AudioRegistrationClass> audioDictionary);

  // Starts the music.
  void InitializeService() override;
  void PlayUISound(const std::string& UISound) override { Play(SoundEffectType::UI, UISound); }
  void PlayMusic(const std::string& MusicSound) override { Play(SoundEffectType::Music, MusicSound); }
  void PlayWorldSound(const std::string& sound) override { Play(SoundEffectType::World, sound); }

  // Clip ids by reference name, one map per group. They are static, so a later helper finds the
  // clips that an earlier one prepared.
  static inline NameMap UI_IDs;
  static inline NameMap Music_IDs;
  static inline NameMap Sound_IDs;

 private:
  static NameMap& IdsOf(SoundEffectType type);
  void SortAudioInformationFromDictionary() const;
  void Play(SoundEffectType type, const std::string& name) const;

  // Kept after construction, because Play registers from it again when a name is missing.
  std::vector<AudioRegistrationClass> audioRegistrationReference_;
};

class AudioReferenceControllerContainer final : public ControllerContainer<IAudioHelper> {
 public:
  // Filled when the container is made. The helper gets a copy, so changes after its creation do
  // not reach it.
  std::vector<AudioRegistrationClass> AudioRegistration = ListGameSounds();

 private:
  Shared<IAudioHelper> CreateNewController() override { return MakeShared<Audio_Reference>(AudioRegistration); }
};

}  // namespace Kolvane
