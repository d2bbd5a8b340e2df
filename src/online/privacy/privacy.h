#pragma once

#include "core/api/service_container.h"
#include "platform/services/consent.h"

namespace Kolvane {

// The game's own consent, beside the global one. No rule reads either.
struct PersonalizationConsentManager {
  static constexpr const char* DATA_PRIVACY_CONSENT_KEY = "Game_Personalization_DataPrivacyConsent";

  static Consent Instance() { return Consent(DATA_PRIVACY_CONSENT_KEY); }
};

// Decides at the main menu's start whether to ask for consent.
class IDataConsentHandler : public ISystemService {
 public:
  virtual void PreviewDefaultConsentDialog(bool dismissible) = 0;
};

class PrivacySystemContainer final : public SystemContainer<IDataConsentHandler> {
 public:
  void PreviewDefaultConsentDialog(bool dismissible) { ReturnService().PreviewDefaultConsentDialog(dismissible); }
  // Giving up one's privacy is granting the consent.
  void RevokeGlobalPrivacy(bool noPrivacy) { Consent::Global().SetGranted(noPrivacy); }
  void SetGamePersonalizationPrivacy(bool enabled) { PersonalizationConsentManager::Instance().SetGranted(enabled); }

  Ref<GameObject> casualPrivacyScreen;

 private:
  Shared<IDataConsentHandler> CreateNewSystem() override;
};

// The consent service with its screen.
void InstallPrivacy(GameObject& scene);

}  // namespace Kolvane
