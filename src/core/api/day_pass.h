#pragma once

#include "core/api/service.h"
#include "platform/base/shared.h"

namespace Kolvane {

class MinuteCheck;
class Second20Check;
class SecondCheck;

// The day clock. A day is 60 game seconds, and is called a minute in the names of checks. It owns the checks
// (checks.h), takes new ones in and stops others at the start of the next frame.
class IDayPassSystem : public ISystemService {
 public:
  virtual int Day() const = 0;
  // The seconds left in the day.
  virtual int Sec() const = 0;
  // Since the scene was loaded; not saved.
  virtual int SecondsSinceStart() const = 0;

  virtual void AddToMinuteCheckList(Shared<MinuteCheck> check) = 0;
  virtual void AddTo20SecCheckList(Shared<Second20Check> check) = 0;
  virtual void AddToSecCheckList(Shared<SecondCheck> check) = 0;
  // These ignore a check that has not been taken in yet.
  virtual void RemoveFromSecondCheckList(SecondCheck& check) = 0;
  virtual void RemoveFromMinuteCheckList(MinuteCheck& check) = 0;
};

}  // namespace Kolvane
