/*
 * Builds a number row and keeps its value, its text and its listeners in step. Typed text and both
 * buttons go through SetValue, which clamps, and then Store, which records, redraws and notifies.
 * Wire has to set valueInput before anything is stored.
 */
#include "core/api/row_input_int.h"

#include "core/api/audio_helper.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

void TakeTyped(RowInputInt& row, const std::string& typed) {
  if (TryParseInt(Replace(typed, "%", ""))) return row.SetValue(typed);
  Log::Warning("\"{0}\" is not a whole number.", typed);
  Sounds().PlayDenySound();
  // Puts the last accepted value back over the refused text.
  row.UpdateObject();
}

void Wire(RowInputInt& row, int step) {
  row.valueInput = row.object().GetComponentInChildren<TextInput>();
  row.valueInput->onEndEdit.Connect(row, [&row](const std::string& typed) { TakeTyped(row, typed); });
  const std::vector<Ref<Button>> buttons = row.object().GetComponentsInChildren<Button>();
  // The buttons are told apart by position alone: the first lowers and the last raises. At 95 with
  // a step of 10 and a maximum of 100, raising gives 100.
  buttons.front()->onClick.Connect(row, [&row, step] { row.SetValue(row.currentValue - step); });
  buttons.back()->onClick.Connect(row, [&row, step] { row.SetValue(row.currentValue + step); });
}

}  // namespace

void RowInputInt::UpdateObject() { valueInput->SetText(ToText(currentValue) + (isPercentage ? "%" : "")); }

void RowInputInt::SetValue(int value) { Store(Clamp(value, minimum, maximum)); }

void RowInputInt::SetValue(const std::string& value) { SetValue(ParseInt(Replace(value, "%", ""))); }

// Listeners run last, so they find the new value and text in place. They are called even when the
// value is unchanged.
void RowInputInt::Store(int value) {
  currentValue = value;
  UpdateObject();
  UpdateEvent();
}

Node NumberRow(const std::string& label, const NumberRowOptions& options, std::function<void(int)> onValueChanged) {
  return Row(Label(label).Left().Grow(), IconButton("icons/minus").Name(label + " Less"),
             TextField("", 8).Name(label + " Value").Width(190).Grow(0), IconButton("icons/plus").Name(label + " More"))
      .Gap(12)
      .With<RowInputInt>([options, onValueChanged](RowInputInt& row) {
        // Assigned directly because SetValue would already need the text field; the starting value
        // is therefore not clamped.
        row.currentValue = options.value;
        row.minimum = options.minimum;
        row.maximum = options.maximum;
        row.isPercentage = options.isPercentage;
        if (onValueChanged) row.onValueChanged.Connect(onValueChanged);
      })
      .Set<RowInputInt>([step = options.step](RowInputInt& row) { Wire(row, step); });
}

}  // namespace Kolvane
