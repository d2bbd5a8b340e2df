#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kolvane {

// A button of the debug panel, which playtest's `debug` step can press too. A folder adds one from its own file:
//   const DebugCommand kMerchant("merchant", "Call the merchant", CallMerchant);
class DebugCommand {
 public:
  DebugCommand(std::string name, std::string label, std::function<void()> run);
  // One that takes a number, which is `usual` unless another is given.
  DebugCommand(std::string name, std::string label, std::function<void(double)> run, double usual);

  // In the order of their labels.
  static const std::vector<DebugCommand>& All();

  std::string name;
  std::string label;
  std::function<void(double)> run;
  double usual = 0;
};

// A command's name, and perhaps a number: "getMinusHappyM8 25". Throws an `ArgumentError` that lists the names.
void RunDebugCommand(std::string_view line);

}  // namespace Kolvane
