#pragma once

#include <functional>
#include <string>

#include "core/api/day_pass.h"
#include "core/api/error_loggable.h"
#include "platform/base/shared.h"

// Rules that run on game time. Derive from one of the three kinds, write `DoCheck`, and start it with `StartCheck`.
// When several are due, the day checks run first, then the 20-second checks, then the second checks.
namespace Kolvane {

class IDoCheck {
 public:
  virtual ~IDoCheck() = default;
  virtual void DoCheck() = 0;
};

class SecondCheck : public IDoCheck {
 public:
  // From the next frame on; a check may stop itself.
  void Stop();
};

// Runs when 40, 20 and 60 seconds of the day are left. It cannot be stopped.
class Second20Check : public IDoCheck {};

// Runs once a day.
class MinuteCheck : public IDoCheck {
 public:
  void Stop();
};

void AddToWorldList(Shared<SecondCheck> check);
void AddToWorldList(Shared<Second20Check> check);
void AddToWorldList(Shared<MinuteCheck> check);

// Makes a check and hands it to the clock, which keeps it for as long as the scene lives: keep the result only to
// reach the check again. It runs from the next frame on. The clock must have started (`DependsOn<IDayPassSystem>`).
template <class Check, class... Arguments>
Shared<Check> StartCheck(Arguments&&... arguments) {
  Shared<Check> check = MakeShared<Check>(std::forward<Arguments>(arguments)...);
  AddToWorldList(check);
  return check;
}

// A check made of a function. When that fails, the log gets its name and the warning text.
template <class Kind>
class GenericCheck : public Kind, public IErrorLoggable {
 public:
  GenericCheck(std::string checkName, std::function<void()> check, std::function<std::string()> warningInfo = nullptr);

  void DoCheck() override;
  std::string ClassLogableInfo() const override;

  std::string Name;
  std::function<void()> Check;
  std::function<std::string()> WarningInfo;
};

extern template class GenericCheck<SecondCheck>;
extern template class GenericCheck<MinuteCheck>;

// StartCheck<GenericMinuteCheck>("Interest", [this] { PayInterest(); });
using GenericSecondCheck = GenericCheck<SecondCheck>;
using GenericMinuteCheck = GenericCheck<MinuteCheck>;

}  // namespace Kolvane
