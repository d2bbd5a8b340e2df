#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Node;
class TextInput;

// A whole number that the player types or steps, in a row of an options screen.
class RowInputInt final : public Component {
 public:
  void UpdateObject();
  void UpdateEvent() const { onValueChanged.Emit(currentValue); }
  // Within the bounds.
  void SetValue(int value);
  // Any "%" is ignored. Throws a `FormatError`, and changes nothing, when the rest is not a whole number.
  void SetValue(const std::string& value);
  // These two ignore the bounds.
  void Increment() { Store(currentValue + 1); }
  void Decrement() { Store(currentValue - 1); }

  Ref<TextInput> valueInput;
  int minimum = 0;
  int maximum = 0;
  bool isPercentage = false;
  int currentValue = 0;
  Signal<int> onValueChanged;  // also once when it starts

 private:
  void OnStart() override { Store(currentValue); }
  void Store(int value);
};

struct NumberRowOptions {
  int value = 0;
  int minimum = 0;
  int maximum = 100;
  int step = 1;
  bool isPercentage = false;
};

// "Label  [-] [ 25% ] [+]" with a `RowInputInt`. Its buttons keep within the bounds, and junk that is typed is refused.
// Its three controls are named "<label> Less", "<label> Value" and "<label> More".
Node NumberRow(const std::string& label, const NumberRowOptions& options, std::function<void(int)> onValueChanged);

}  // namespace Kolvane
