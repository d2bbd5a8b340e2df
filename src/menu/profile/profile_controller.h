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
  bool StandsIn() const override { return fileUnread_; }
  Shared<SavedGame> localCloudGame() const override { return localCloudGame_; }
  void WriteData(const EncryptedData& data) override;
  void WriteData() override { WriteData(*profile_); }
  void Keep(const PaymentKey& key) override;

  Signal<>& OnCloudDataLoadedRefresh() override { return refresh_; }
  Signal<const std::string&>& OnCloudFailure() override { return failure_; }
  void CloudOpenData() override;
  void CloudLoadData() override;
  void CloudWriteData(bool OpenAfterSuccessfulWrite) override;

 private:
  void LoadProfile();
  // Leaves a file that is there but cannot be read as it is; throws for one that is damaged.
  void ReadProfile();
  void TakeUpPaymentsDue();
  void WriteFile(const EncryptedData& data);
  void NoteUnreadFiles() const;
  void OpenCloudOnceSignedIn();
  bool CloudIsOpen() const;
  void OnCloudOpened(Shared<SavedGame> game, const std::string& error);
  void OnCloudRead(const std::string& bytes, const std::string& error);
  void OnCloudWritten(bool reopen, const std::string& error);
  void Adopt(Shared<EncryptedData> cloudProfile);

  Shared<EncryptedData> profile_;
  // The profile as it was last kept, in its file or, while that cannot be read, in the payments due: a payment is what
  // the profile in play holds beyond it.
  Shared<EncryptedData> kept_;
  // Its file is there but could not be read: the player's profile may be in it, so nothing is saved over it.
  bool fileUnread_ = false;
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
