#include "menu/profile/profile_controller.h"

#include <algorithm>
#include <utility>

#include "core/api/hud.h"
#include "menu/profile/payments.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/services/cloud_saves.h"
#include "platform/services/game_services.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr const char* kCloudUnreachable = "The cloud could not be reached.";

// Until the main menu is in view: the files are read at launch, while the title is shown.
std::vector<std::string> untoldUnreadFiles;

void NoteCloudSaveTime() { Preferences::SetString(kLastCloudSaveKey, ToText(DateTime::UtcNow())); }

// Of its own: copies of a profile share its best scores.
Shared<EncryptedData> CopyOf(const Shared<EncryptedData>& profile) {
  return Deserialize<EncryptedData>(Serialize(profile));
}

}  // namespace

void NotCloudSaveEncryptedDataHandler::InitializeService() {
  Log::Info("Encrypted Data being is being loaded.");
  LoadProfile();
  TakeUpPaymentsDue();
  Log::Info("Encrypted Data has been loaded.");

  Log::Info("Attempting to add user login callback to cloud open data.");
  try {
    OpenCloudOnceSignedIn();
  } catch (const std::exception& error) {
    Log::Info("There was an error trying to access cloud save: {0}", error);
  }
  NoteUnreadFiles();
}

void NotCloudSaveEncryptedDataHandler::NoteUnreadFiles() const {
  if (const std::optional<std::string> preferences = Preferences::unreadFile())
    untoldUnreadFiles.push_back(*preferences);
  if (fileUnread_) untoldUnreadFiles.push_back(kProfileFileName);
  if (const std::optional<std::string> results = GameServices::unreadFile()) untoldUnreadFiles.push_back(*results);
}

void TellUnreadProfileFiles() { TellCannotBeRead(std::exchange(untoldUnreadFiles, {})); }

void NotCloudSaveEncryptedDataHandler::LoadProfile() {
  profile_ = MakeShared<EncryptedData>();
  if (!Files::Exists(kProfileFileName)) {
    Log::Info("The file to load doesn't exist. Creating new.");
  } else {
    try {
      ReadProfile();
    } catch (const std::exception& error) {
      Guard("Setting the unreadable profile aside", [&] {
        Log::Error("The profile could not be read, and was set aside as {0}: {1}", Files::SetAside(kProfileFileName),
                   error);
      });
    }
  }
  kept_ = CopyOf(profile_);
}

void NotCloudSaveEncryptedDataHandler::ReadProfile() {
  try {
    profile_ = Deserialize<EncryptedData>(Files::Read(kProfileFileName, Files::kMaxSmallFileBytes));
  } catch (const FileError& error) {
    if (!Files::KeepIfUnread(kProfileFileName, error)) throw;
    fileUnread_ = true;
  }
}

// Each payment due that the profile lacks is paid into it, and once its file holds them all, none is due. While the
// file cannot be read they wait, and the profile stands in for it with none of them.
void NotCloudSaveEncryptedDataHandler::TakeUpPaymentsDue() {
  TakeUpEarlierRecords(fileUnread_ ? nullptr : profile_);
  if (fileUnread_ || !Preferences::HasKey(kPaymentsDueKey)) return;
  const std::optional<std::vector<Payment>> due = ReadPaymentsDue();
  int paid = 0;
  for (const Payment& payment : due.value_or(std::vector<Payment>{})) {
    if (profile_->Holds(payment.key)) continue;
    Apply(payment, *profile_);
    ++paid;
  }
  if (due) Log::Info("The profile is paid {0} of the {1} payments that its file may have lacked.", paid, due->size());
  if (paid > 0 && !Guard("Writing the profile", [this] { WriteFile(*profile_); })) return;
  SetPaymentsDue({});
  Preferences::Save();
}

void NotCloudSaveEncryptedDataHandler::OpenCloudOnceSignedIn() {
  GameServices::Initialize();
  if (GameServices::initialized()) {
    Log::Info("Directly calling CloudOpenData().");
    CloudOpenData();
  } else {
    Log::Info("Adding CloudOpenData() to UserLoginSucceeded event.");
    GameServices::userLoginSucceeded().Connect(*this, [this] { CloudOpenData(); });
  }
}

// A file that could not be read may hold the player's own profile, and is never written over.
void NotCloudSaveEncryptedDataHandler::WriteData(const EncryptedData& data) {
  if (!fileUnread_) WriteFile(data);
}

void NotCloudSaveEncryptedDataHandler::WriteFile(const EncryptedData& data) {
  const std::string bytes = Serialize(MakeShared<EncryptedData>(data));
  Files::Write(kProfileFileName, bytes);
  kept_ = Deserialize<EncryptedData>(bytes);
}

// The file must never hold a payment before the preferences that record it are written, and these hold the payment
// until the file does. Preferences that cannot be read are never written: the file alone keeps it, as no record of it
// can be left to pay it again.
void NotCloudSaveEncryptedDataHandler::Keep(const PaymentKey& key) {
  profile_->NoteHeld(key);
  const Payment payment{key, Difference(*kept_, *profile_)};
  const bool recorded = !Preferences::unreadFile();
  if (!recorded && fileUnread_) throw FileError("Neither the profile nor the preferences can be read.");
  if (recorded) {
    std::vector<Payment> due = PaymentsDue();
    due.push_back(payment);
    SetPaymentsDue(due);
    if (!Preferences::Save()) throw FileError("The profile was not written, as the record of its payment was not.");
  }
  if (fileUnread_) {
    kept_ = CopyOf(profile_);
    return;
  }
  WriteFile(*profile_);
  if (!recorded) return;
  std::vector<Payment> due = PaymentsDue();
  std::erase_if(due, [&key](const Payment& waiting) { return waiting.key == key; });
  SetPaymentsDue(due);
  Preferences::Save();
}

bool NotCloudSaveEncryptedDataHandler::CloudIsOpen() const { return localCloudGame_ && localCloudGame_->isOpen; }

void NotCloudSaveEncryptedDataHandler::CloudOpenData() {
  Log::Info("Attempting to open with automatic conflict resolution.");
  CloudSaves::OpenWithAutomaticConflictResolution(kCloudSaveName,
                                                  [self = Ref(this)](Shared<SavedGame> game, const std::string& error) {
                                                    if (self) self->OnCloudOpened(game, error);
                                                  });
}

void NotCloudSaveEncryptedDataHandler::OnCloudOpened(Shared<SavedGame> game, const std::string& error) {
  Log::Info("Automatic conflict resolution callback invoked.");
  if (!error.empty()) Log::Error("Open cloud saved game failed with error: {0}", error);
  if (!error.empty() || !game->isOpen) return failure_.Emit(kCloudUnreachable);
  localCloudGame_ = game;
  refresh_.Emit();
  Log::Info("localCloudGame has been set.");
}

void NotCloudSaveEncryptedDataHandler::CloudLoadData() {
  if (!CloudIsOpen()) {
    Log::Error("The localCloudGame could not be accessed. isNull: {0}", !localCloudGame_);
    return failure_.Emit(kCloudUnreachable);
  }
  CloudSaves::Read(
      localCloudGame_,
      [self = Ref(this)](const std::string& bytes, const std::string& error) {
        if (self) self->OnCloudRead(bytes, error);
      },
      Files::kMaxSmallFileBytes);
}

void NotCloudSaveEncryptedDataHandler::OnCloudRead(const std::string& bytes, const std::string& error) {
  if (!error.empty()) {
    Log::Error("Reading saved game data failed with error: {0}", error);
    return failure_.Emit("The cloud copy could not be read.");
  }
  Log::Info("Saved game data has been read successfully!");
  if (bytes.empty()) {
    Log::Info("The saved game has no data! No need to load.");
    return failure_.Emit("There is no cloud copy to load.");
  }
  Shared<EncryptedData> cloudProfile;
  if (!Guard("Reading the cloud profile", [&] { cloudProfile = Deserialize<EncryptedData>(bytes); })) {
    return failure_.Emit("The cloud copy is damaged. Nothing was loaded.");
  }
  Adopt(cloudProfile);
}

// Only the cosmetics of the local profile survive, and the names of the payments it has had, so that none of them is
// paid again: a campaign's save may outlast its prize.
void NotCloudSaveEncryptedDataHandler::Adopt(Shared<EncryptedData> cloudProfile) {
  for (const PremiumCustomizationItem& item : profile_->FetchListOfOwnedItems()) {
    if (!cloudProfile->ContainsCustomizationItem(item.itemType, item.itemID))
      cloudProfile->AddOwnedCustomizationItem(item);
  }
  for (const std::string& campaign : profile_->paidCampaigns.value_or(std::vector<std::string>{})) {
    cloudProfile->NoteHeld(PaymentKey::ForCampaign(campaign));
  }
  for (const std::string& name : profile_->paidPayments.value_or(std::vector<std::string>{})) {
    cloudProfile->NoteHeld({name, false});
  }
  profile_ = cloudProfile;
  // A payment made after the load is what it adds to the cloud's profile. A profile that stands in for its unread file
  // would otherwise pay the whole cloud copy into the file with it.
  kept_ = CopyOf(profile_);
  NoteCloudSaveTime();
  refresh_.Emit();
}

// A profile begun because its file could not be read would take the place of the player's own in the cloud.
void NotCloudSaveEncryptedDataHandler::CloudWriteData(bool OpenAfterSuccessfulWrite) {
  if (fileUnread_) return failure_.Emit("Your profile could not be read, so it was not saved to the cloud.");
  if (!CloudIsOpen()) {
    Log::Info("You must open the saved game before writing to it.");
    return failure_.Emit(kCloudUnreachable);
  }
  CloudSaves::Write(localCloudGame_, Serialize(profile_),
                    [self = Ref(this), OpenAfterSuccessfulWrite](Shared<SavedGame>, const std::string& error) {
                      if (self) self->OnCloudWritten(OpenAfterSuccessfulWrite, error);
                    });
}

void NotCloudSaveEncryptedDataHandler::OnCloudWritten(bool reopen, const std::string& error) {
  if (!error.empty()) {
    Log::Info("Writing saved game data failed with error: {0}", error);
    return failure_.Emit("Your profile could not be saved to the cloud.");
  }
  Log::Info("Saved game data has been written successfully!");
  if (reopen) CloudOpenData();
  NoteCloudSaveTime();
}

void EncryptedDataControllerContainer::RemoveGods() {
  EncryptedData& data = profile();
  data.espirit = data.heideniere = data.macdawnhald = data.warba = data.andean = data.phytophthora = false;
}

}  // namespace Kolvane
