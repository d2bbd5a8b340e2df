#pragma once

#include <functional>
#include <string>

#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(ConsentStatus, Unknown, Granted, Revoked);

// One data-privacy consent, kept between runs under its key.
class Consent {
 public:
  explicit Consent(std::string key) : key_(std::move(key)) {}

  // The consent that analytics depend on.
  static Consent Global();
  // Answers before it returns.
  static void AskIsInEuropeanEconomicArea(const std::function<void(bool inside)>& answer);

  ConsentStatus status() const;
  bool IsGranted() const { return status() == ConsentStatus::Granted; }
  void SetGranted(bool granted) const;

 private:
  std::string key_;
};

}  // namespace Kolvane
