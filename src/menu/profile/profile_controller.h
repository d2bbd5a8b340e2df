#pragma once

#include "core/api/service_container.h"
#include "menu/api/profile.h"
#include "platform/storage/files.h"

namespace Kolvane {

inline constexpr const char* kProfileFileName = "encr.fry";
inline constexpr const char* kCloudSaveName = "cloud_save_01";

// The profile controller.
// Says, once, which of the profile's, the achievements' and the preferences' files are there but could not be read at
// launch.
void TellUnreadProfileFiles();

class NotCloudSaveEncryptedDataHandler final : public IHandleEncryptedData {
 public:
  void InitializeService() override;

  EncryptedData& GetData() override { return *profile_; }
  bool StandsIn() const override { return fileUnread_ && !paymentOwed_; }
  Shared<SavedGame> localCloudGame() const override { return localCloudGame_; }
  void WriteData(const EncryptedData& data) override;
  void WriteData() override { WriteData(*profile_); }

  Signal<>& OnCloudDataLoadedRefresh() override { return refresh_; }
  Signal<const std::string&>& OnCloudFailure() override { return failure_; }
  void CloudOpenData() override;
  void CloudLoadData() override;
  void CloudWriteData(bool OpenAfterSuccessfulWrite) override;

 private:
  void LoadProfile();
  bool TakeUpPaidProfile();
  bool NewerThanTheFile(const EncryptedData& paid);
  // Leaves a file that is there but cannot be read as it is; throws for one that is damaged.
  void ReadProfile();
  bool FileOutOfReach();
  void PayOwedPrestige();
  void NoteUnreadFiles() const;
  void OpenCloudOnceSignedIn();
  bool CloudIsOpen() const;
  void OnCloudOpened(Shared<SavedGame> game, const std::string& error);
  void OnCloudRead(const std::string& bytes, const std::string& error);
  void OnCloudWritten(bool reopen, const std::string& error);
  void Adopt(Shared<EncryptedData> cloudProfile);

  Shared<EncryptedData> profile_;
  // Its file is there but could not be read: the player's profile may be in it, so nothing is saved over it.
  bool fileUnread_ = false;
  // The profile was taken up from a payment that its unread file may lack: it is kept in the payment's record until the
  // file can be read.
  bool paymentOwed_ = false;
  Shared<SavedGame> localCloudGame_;
  Signal<> refresh_;
  Signal<const std::string&> failure_;
};

// Writes the profile whenever the application may be about to end. The rest are actions for developers' controls.
class EncryptedDataControllerContainer final
    : public ControllerContainer<IHandleEncryptedData, NotCloudSaveEncryptedDataHandler> {
 public:
  void RemoveIncidents() { profile().RemoveAllIncidents(); }
  void RemovePrestige() { profile().prestige = 0; }
  // Leaves Amyloplast, Lamiid and Alata.
  void RemoveGods();
  void RemoveSkills() { profile().ClearSkills(); }
  void RemoveCosmetics() { profile().ClearCustomizations(); }
  void Gain1000Prestige() { profile().prestige += 1000; }
  void Gain1000Gold() { profile().goldChips += 1000; }

 private:
  EncryptedData& profile() { return ReturnService().GetData(); }

  void OnPause(bool) override { ReturnService().WriteData(); }
  void OnQuit() override { ReturnService().WriteData(); }
  void OnFocus(bool focused) override {
    if (!focused) ReturnService().WriteData();
  }
};

}  // namespace Kolvane
