/*
 * Stores a consent in the preferences as the name of its status and parses it again at each query,
 * so no copy is held here.
 */
#include "platform/services/consent.h"

#include "platform/services/service_settings.h"
#include "platform/storage/preferences.h"

namespace Kolvane {

Consent Consent::Global() { return Consent("Global_DataPrivacyConsent"); }

void Consent::AskIsInEuropeanEconomicArea(const std::function<void(bool)>& answer) {
  answer(ServiceSettings::insideEuropeanEconomicArea());
}

ConsentStatus Consent::status() const {
  // Text that names no status counts as Unknown, which IsGranted takes as no.
  return TryParseEnum<ConsentStatus>(Preferences::GetString(key_)).value_or(ConsentStatus::Unknown);
}

void Consent::SetGranted(bool granted) const {
  Preferences::SetString(key_, EnumName(granted ? ConsentStatus::Granted : ConsentStatus::Revoked));
}

}  // namespace Kolvane
