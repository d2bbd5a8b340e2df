#include "menu/profile/profile_controller.h"

#include <algorithm>
#include <utility>

#include "core/api/hud.h"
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

}  // namespace

void NotCloudSaveEncryptedDataHandler::InitializeService() {
  Log::Info("Encrypted Data being is being loaded.");
  LoadProfile();
  PayOwedPrestige();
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
  if (TakeUpPaidProfile()) return;
  if (!Files::Exists(kProfileFileName)) return Log::Info("The file to load doesn't exist. Creating new.");
  try {
    ReadProfile();
  } catch (const std::exception& error) {
    Guard("Setting the unreadable profile aside", [&] {
      Log::Error("The profile could not be read, and was set aside as {0}: {1}", Files::SetAside(kProfileFileName),
                 error);
    });
  }
}

void NotCloudSaveEncryptedDataHandler::ReadProfile() {
  try {
    profile_ = Deserialize<EncryptedData>(Files::Read(kProfileFileName, Files::kMaxSmallFileBytes));
  } catch (const FileError& error) {
    if (!Files::KeepIfUnread(kProfileFileName, error)) throw;
    fileUnread_ = true;
  }
}

// The game was ended between keeping a payment and writing the profile's file, which may lack the payment.
bool NotCloudSaveEncryptedDataHandler::TakeUpPaidProfile() {
  if (!Preferences::HasKey(kPaidProfileKey)) return false;
  // Left by a payment into a profile that stood in for its unread file: nothing was kept, and nothing is owed.
  if (Preferences::GetString(kPaidProfileKey).empty()) {
    Log::Info("The record of a payment that was never kept is dropped.");
    Preferences::DeleteKey(kPaidProfileKey);
    return false;
  }
  const std::optional<std::string> bytes = FromHex(Preferences::GetString(kPaidProfileKey));
  Shared<EncryptedData> paid;
  const bool read = Guard("Reading the profile of the last payment", [&] {
    if (!bytes) throw SerializationError("It is not written in hexadecimal digits.");
    paid = Deserialize<EncryptedData>(*bytes);
  });
  if (!read || !NewerThanTheFile(*paid)) {
    Preferences::DeleteKey(kPaidProfileKey);
    return false;
  }
  profile_ = paid;
  Log::Warning("The profile is taken from the last payment, which its file may not have had.");
  // The file may hold what the payment does not, so it is kept as it is, and the payment stays owed to it until it can
  // be read. Meanwhile the game goes on with the paid profile.
  paymentOwed_ = FileOutOfReach();
  if (!paymentOwed_) Guard("Writing the profile", [this] { WriteData(); });
  return true;
}

// Preferences that could not be read for a while may hold a payment that runs since have gone past, writing the file
// without it: taken up, it would undo what they paid. A record of an earlier build carries no count, and is taken up as
// it always was, as is one whose file cannot be told.
bool NotCloudSaveEncryptedDataHandler::NewerThanTheFile(const EncryptedData& paid) {
  if (paid.timesKept == 0 || !Files::Exists(kProfileFileName)) return true;
  int fileKept = -1;
  try {
    fileKept = Deserialize<EncryptedData>(Files::Read(kProfileFileName, Files::kMaxSmallFileBytes))->timesKept;
  } catch (const std::exception&) {
    // Damaged or out of reach, it is told of where it is read.
  }
  if (paid.timesKept > fileKept) return true;
  Log::Warning("The record of a payment is older than the profile, which has gone past it, and is dropped.");
  return false;
}

bool NotCloudSaveEncryptedDataHandler::FileOutOfReach() {
  if (!Files::Exists(kProfileFileName)) return false;
  try {
    Files::Read(kProfileFileName, Files::kMaxSmallFileBytes);
  } catch (const FileError& error) {
    if (!Files::KeepIfUnread(kProfileFileName, error)) return false;
    fileUnread_ = true;
    return true;
  }
  return false;
}

// Once the profile in play is the player's own, or the payment's that is owed to it.
void NotCloudSaveEncryptedDataHandler::PayOwedPrestige() {
  if (StandsIn() || !Preferences::HasKey(kOwedPrestigeKey)) return;
  const int owed = OwedPrestigeFor(*profile_);
  profile_->prestige += owed;
  Preferences::DeleteKey(kOwedPrestigeKey);
  Preferences::DeleteKey(kOwedCampaignsKey);
  Log::Info("The profile is paid the {0} prestige earned while it could not be read.", owed);
  KeepPayment(*this);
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

void NotCloudSaveEncryptedDataHandler::WriteData(const EncryptedData& data) {
  // Preferences that could not be read are never written, so they hold no record of a payment that a kill could have
  // paid again: the file alone keeps it. A profile that stands in keeps nothing, so no record of a payment is left.
  if (Preferences::unreadFile() || StandsIn()) Preferences::DeleteKey(kPaidProfileKey);
  // Told once, as it was read. A profile taken up from a payment owed to the file goes on in the payment's record.
  if (StandsIn()) return;
  const Shared<EncryptedData> kept = MakeShared<EncryptedData>(data);
  kept->timesKept = profile_->timesKept = std::max(data.timesKept, profile_->timesKept) + 1;
  const std::string bytes = Serialize(kept);
  // While a payment is being kept, the file must never hold it before the preferences hold its record.
  const bool paying = Preferences::HasKey(kPaidProfileKey);
  if (paying) {
    Preferences::SetString(kPaidProfileKey, ToHex(bytes));
    if (!Preferences::Save()) throw FileError("The profile was not written, as the record of its payment was not.");
  }
  if (fileUnread_) return;
  Files::Write(kProfileFileName, bytes);
  if (paying) {
    Preferences::DeleteKey(kPaidProfileKey);
    Preferences::Save();
  }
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

// Only the cosmetics of the local profile survive.
void NotCloudSaveEncryptedDataHandler::Adopt(Shared<EncryptedData> cloudProfile) {
  for (const PremiumCustomizationItem& item : profile_->FetchListOfOwnedItems()) {
    if (!cloudProfile->ContainsCustomizationItem(item.itemType, item.itemID))
      cloudProfile->AddOwnedCustomizationItem(item);
  }
  // Counted on from the local profile's writes, so that no payment recorded before the load goes past it.
  cloudProfile->timesKept = std::max(cloudProfile->timesKept, profile_->timesKept);
  profile_ = cloudProfile;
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
