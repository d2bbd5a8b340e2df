#pragma once

#include "core/api/service.h"
#include "platform/base/random.h"
#include "platform/scene/component.h"

namespace Kolvane {

// Random numbers that everyone who looks in the same game second, or in the same frame, shares. They outlive scenes.
class PeriodicRNGContainer final : public Component {
 public:
  static inline int RIntSecond = 0;  // 0 to 2147483646
  static inline int R10kSecond = 0;  // 0 to 9999
  static inline int RIntFrame = 0;
  static inline int R10kFrame = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine DrawEverySecond();
  void Draw(int& whole, int& tenThousandths);

  Generator rdm_ = Random::NewGenerator();
};

class IRNGSystem : public ISystemService {
 public:
  virtual Ref<PeriodicRNGContainer> RNGStorage() const = 0;
};

}  // namespace Kolvane
