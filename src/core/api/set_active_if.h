#pragma once

#include <string>

#include "platform/scene/component.h"

// Components that show or hide their widget once, when it starts: `Label("…").With<SetActiveIfSignedIn>()`.
namespace Kolvane {

enum class PremiumItemTypes;

class SetActiveIf : public Component {
 public:
  virtual bool Condition() const = 0;

  // The state that the object gets when the condition holds. Otherwise it gets the other one.
  bool Enable = true;

 private:
  void OnStart() override;
};

class SetActiveIfBeforeDate final : public SetActiveIf {
 public:
  bool Condition() const override;

  std::string timeUntilDate;  // in UTC: "12/24/2026 18:00:00"
};

// More than a day has passed since the profile last met its cloud copy.
class SetActiveIfCloudSaveNeeded final : public SetActiveIf {
 public:
  bool Condition() const override;
};

class SetActiveIfCustomizationOwned final : public SetActiveIf {
 public:
  bool Condition() const override;

  std::string itemId;
  PremiumItemTypes itemType{};
};

class SetActiveIfSignedIn final : public SetActiveIf {
 public:
  bool Condition() const override;
};

class SetActiveIfInternetReachable final : public SetActiveIf {
 public:
  bool Condition() const override;
};

// For what only a port to another platform would show.
class SetActiveIfOtherPlatform final : public SetActiveIf {
 public:
  bool Condition() const override { return false; }
};

}  // namespace Kolvane
