/*
 * Settles the player's consent when the main menu starts, and offers a preview of the consent
 * dialog. The start-up decision depends on the region, on whether a decision was made before, and
 * on the stored global consent. The preview uses one dialog for the whole run, whose signals are
 * connected here to logging, the personalization consent and an alert.
 */
#include "online/privacy/privacy.h"

#include "online/privacy/consent_dialog.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

// A missing value counts as 1, meaning undecided; InitializeService leaves 0 behind.
constexpr const char* kNeverDecidedKey = "firstTimeAskPrivacy";

void OnToggleChanged(const std::string& id, bool on) {
  Log::Info("ToggleStateUpdated. ID: {0}; new value: {1}", id, on);
  // Stored as soon as the switch moves, so dismissing the dialog afterwards does not undo it. The
  // analytics switch is just logged here, as the dialog stores that one itself on Confirm.
  if (id == GAME_PERSONALIZATION_ID) PersonalizationConsentManager::Instance().SetGranted(on);
}

void OnCompleted(const std::string& buttonId, const ConsentDialog::ToggleValues& toggles) {
  std::string text = "The preview consent dialog completed with button ID: " + buttonId;
  if (!toggles.empty()) text += "\nConsent toggles:";
  for (const auto& [id, on] : toggles) text += Format("\nToggle ID: {0}; Value: {1}", id, on);
  ShowAlert("Consent Dialog Completed", text);
}

ConsentDialog& defaultConsentDialog() {
  static ConsentDialog dialog;
  // The dialog is static and shown repeatedly; without this test each preview would connect the
  // handlers again, and one Confirm would raise several alerts.
  if (dialog.completed.IsEmpty()) {
    dialog.dismissed.Connect([] { Log::Info("The preview consent dialog was dismissed."); });
    dialog.completed.Connect(OnCompleted);
    dialog.toggleChanged.Connect(OnToggleChanged);
  }
  return dialog;
}

class DataConsentManagement final : public IDataConsentHandler {
 public:
  explicit DataConsentManagement(Ref<GameObject> screen) : casualPrivacyScreen_(screen) {}

  void InitializeService() override {
    Consent::AskIsInEuropeanEconomicArea([this](bool inside) { mIsInEEARegion_ = inside; });
    const Consent global = Consent::Global();
    Log::Info("Current Global Privacy Consent: {0}", global.status());

    const bool neverDecided = Preferences::GetInt(kNeverDecidedKey, 1) == 1;
    if (!mIsInEEARegion_) {
      // Preferences that cannot be read hold the player's own answer, which may be no: none is given for them.
      if (neverDecided && !Preferences::unreadFile()) global.SetGranted(true);
    } else if (neverDecided) {
      // The very first launch goes straight into a campaign, and is not asked.
      if (Preferences::GetInt("firstTime", 1) == 0) casualPrivacyScreen_->SetActive(true);
    } else if (global.status() == ConsentStatus::Unknown) {
      // Inside the region, a consent that is still unknown after an earlier start becomes a
      // refusal, so silence is never taken as a yes.
      global.SetGranted(false);
    }
    // Written whichever branch ran, so the consent screen is not raised again at the next start.
    Preferences::SetInt(kNeverDecidedKey, 0);
  }

  void PreviewDefaultConsentDialog(bool dismissible) override {
    ConsentDialog& dialog = defaultConsentDialog();
    // The dialog refreshes its analytics switch itself but knows nothing of this consent, so it
    // has to be set before Show.
    dialog.toggles.at(GAME_PERSONALIZATION_ID) = PersonalizationConsentManager::Instance().IsGranted();
    dialog.Show(dismissible);
  }

 private:
  Ref<GameObject> casualPrivacyScreen_;
  bool mIsInEEARegion_ = false;
};

}  // namespace

Shared<IDataConsentHandler> PrivacySystemContainer::CreateNewSystem() {
  return MakeShared<DataConsentManagement>(casualPrivacyScreen);
}

}  // namespace Kolvane
