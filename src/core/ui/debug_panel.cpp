/*
 * Builds a hidden debug sheet with a speed slider, a pause switch and a button for each debug
 * command, but only where Application::debug() holds. A Debug_Script added to the scene keeps the
 * sheet and the slider, and its onDebug gets true from the HUD button and false when the sheet
 * closes.
 */
#include "core/api/debug_commands.h"
#include "core/api/hud.h"
#include "core/api/service_container.h"
#include "core/debug_script.h"
#include "core/install.h"
#include "platform/host/application.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr int kTopSpeed = 20;

std::vector<Node> CommandButtons() {
  std::vector<Node> buttons;
  for (const DebugCommand& command : DebugCommand::All()) {
    // The handler keeps a reference to the command, so the commands from All() must outlive the
    // buttons.
    buttons.push_back(SecondaryButton(command.label).FontSize(34).OnTap([&command] { command.run(command.usual); }));
  }
  return buttons;
}

}  // namespace

void InstallDebugPanel(GameObject& scene) {
  if (!Application::debug()) return;
  auto& script = AddObjectWith<Debug_Script>(scene);
  Sheet(
      "Debug",
      Row(Label("Speed"), WholeSliderBar(0, kTopSpeed, 1).Grow().Into(script.timeScaleSlider).OnSlide(changeTimeSclae)),
      Switch("Paused").OnToggle(getPausedM8), Scroll(Grid(2, CommandButtons())).MaxHeight(760))
      .OnClose(script, &Debug_Script::onDebug, false)
      .Layer(UiLayer::Debug)
      .Into(script.debugPanel)
      .Hidden()
      .Build(script);
  AddToHud(HudSlot::Tools, IconButton("icons/bug").Name("Debug").OnTap(script, &Debug_Script::onDebug, true));
}

}  // namespace Kolvane
