#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Kolvane {

// The tag of a pop-up's object.
inline constexpr const char* kDinglerTag = "Dingler";

// A pop-up attached to a province and listed in its dinglerObjectList.
class IDingler {
 public:
  virtual ~IDingler() = default;
};

template <class T>
class IDinglerInitializable : public IDingler {
 public:
  virtual void DinglerInitialize(const T& package) = 0;
};

class IDinglerClickable : public IDingler {
 public:
  virtual void DinglerOnClick() = 0;
};

// A pop-up that shows a countdown, set up from a package of type T.
template <class T>
class TimeDingler : public Component, public IDinglerInitializable<T> {
 public:
  virtual void ChangeTimeText(int sec, int min) = 0;
  virtual void ChangeTimeText(int sec) = 0;
  virtual void ChangeTimeText(const std::string& text) = 0;
  virtual void ChangeIcon(const std::string& picture) = 0;

  // "2:05"
  static std::string SecMinString(int sec, int min) {
    return std::to_string(min).append(sec <= 9 ? ":0" : ":").append(std::to_string(sec));
  }
};

}  // namespace Kolvane
