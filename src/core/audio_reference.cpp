/*
 * Registers the game's sound clips and plays them by name. ListGameSounds collects the clips of
 * each group's folder, the constructor prepares them and files their ids in one map per group, and
 * Play looks a name up there. The constructor has to fill the maps before InitializeService starts
 * the music.
 */
#include "core/audio_reference.h"

#include "core/api/audio_components.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "platform/ui/ui_system.h"

namespace Kolvane {
namespace {

struct Group {
  const char* folder;
  AudioGroup mixer;
  const char* nameInLog;
};

const Group& GroupOf(SoundEffectType type) {
  // Indexed by the enum's value, so the rows must keep the order UI, Music, World. A value beyond
  // them makes at() throw.
  static constexpr std::array<Group, 3> kGroups{{{"interface", AudioGroup::Interface, "UISound"},
                                                 {"music", AudioGroup::Music, "Music"},
                                                 {"world", AudioGroup::Effects, "world sound"}}};
  return kGroups.at(ToInt(type));
}

}  // namespace

std::vector<AudioRegistrationClass> ListGameSounds() {
  std::vector<AudioRegistrationClass> sounds;
  for (SoundEffectType type : EnumValues<SoundEffectType>()) {
    const std::string folder = GroupOf(type).folder;
    for (const std::string& name : Assets::List("audio/" + folder, ".ogg")) {
      // The name serves as key and as part of the path: "normal" in the music group gives the file
      // "music/normal" and the key "normal". The loop flag stays false.
      sounds.push_back({folder + "/" + name, name, type});
    }
  }
  return sounds;
}

Audio_Reference::Audio_Reference(std::vector<AudioRegistrationClass> audioDictionary)
    : audioRegistrationReference_(std::move(audioDictionary)) {
  SortAudioInformationFromDictionary();
}

void Audio_Reference::InitializeService() {
  // Throws if no music clip is registered as "normal".
  Audio::Play(Music_IDs.at("normal"));
  Ui::SetClickSound([] {
    // The helper is looked up at each click instead of being captured, and without one the click
    // is silent.
    if (auto* sounds = FindController<IAudioHelper>()) sounds->PlayAClick(0);
  });
  // The game's switches have no clips of their own.
  Ui::SetToggleSound([](bool on) { Toggle_Sound_Component().PlayToggleSound(on); });
}

Audio_Reference::NameMap& Audio_Reference::IdsOf(SoundEffectType type) {
  return type == SoundEffectType::UI ? UI_IDs : type == SoundEffectType::Music ? Music_IDs : Sound_IDs;
}

void Audio_Reference::SortAudioInformationFromDictionary() const {
  for (const AudioRegistrationClass& sound : audioRegistrationReference_) {
    const SoundEffectType type = sound.AudioType;
    // A name that is already registered keeps its clip, so a repeated run adds just what is
    // missing, and of two equal names in a group the first wins.
    if (IdsOf(type).contains(sound.ReferenceName)) continue;
    // Music loops whatever its flag says, interface sounds never do, and world sounds follow the
    // flag.
    const bool loop = type == SoundEffectType::Music || (type == SoundEffectType::World && sound.loop);
    IdsOf(type)[sound.ReferenceName] = Audio::Prepare(sound.AudioFile, GroupOf(type).mixer, {.loop = loop});
  }
}

void Audio_Reference::Play(SoundEffectType type, const std::string& name) const {
  // A reference to the shared map, so the second test below sees what the new registration added.
  const NameMap& ids = IdsOf(type);
  if (!ids.contains(name)) {
    const std::string missing = Format("The {0} of the key {1} was not found", GroupOf(type).nameInLog, name);
    Log::Warning("{0}, so audio registration will begin again. \n", missing);
    SortAudioInformationFromDictionary();
    if (!ids.contains(name)) {
      return Log::Error("{0} in the audioRegistrationList that this helper was initialized with.", missing);
    }
  }
  // Comes after the lookup, so an unknown name leaves the current music playing.
  if (type == SoundEffectType::Music) Audio::PauseAllMusic();
  Audio::Play(ids.at(name));
}

}  // namespace Kolvane
