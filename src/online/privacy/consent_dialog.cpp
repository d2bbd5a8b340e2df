/*
 * Builds the consent dialog and a plain alert on a shared kind of panel that is made for one
 * showing. Show fills in the analytics switch, the switches write to the dialog's toggles as they
 * are moved, and Confirm stores the global consent and emits the result. The dialog object has to
 * outlive its panel, because the switches and buttons refer back to it.
 */
#include "online/privacy/consent_dialog.h"

#include "core/api/menu.h"
#include "core/api/service_container.h"
#include "platform/scene/scenes.h"
#include "platform/services/consent.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// A panel that is shown once and then destroyed. It holds its place on the menu stack, so that the back key does not
// close what lies beneath it.
class OneOffPanel final : public Component {
 public:
  void Show(Node panel) {
    panel.Layer(UiLayer::Rewards).Build(*this);
    Stack().IndicateOpenMenu(manager_);
  }

  void Close() {
    // Reached from buttons as well as from Dismiss, so the manager may already be off the stack.
    if (Stack().IsOpen(manager_)) Stack().IndicateCloseMenu(manager_);
    object().Destroy();
  }

  // Without this the back key does nothing.
  std::function<void()> onDismissed;

  void Dismiss() {
    // A panel that must be answered puts itself back on the menu stack and stays open.
    if (!onDismissed) return Stack().IndicateOpenMenu(manager_);
    Close();
    onDismissed();
  }

 private:
  // Passes the menu stack's request to close on to the panel, which decides whether it may go.
  struct Manager final : IMenuManager {
    explicit Manager(OneOffPanel& panel) : panel(panel) {}
    void MenuEnable() override {}
    void MenuDisable() override { panel.Dismiss(); }

    OneOffPanel& panel;
  };

  static IMenuController& Stack() { return GetController<IMenuController>(); }

  Manager manager_{*this};
};

Node ConsentSwitch(ConsentDialog& dialog, const std::string& id, std::string label, std::string explanation) {
  // The id is copied into the handler, as the parameter is gone by the time the switch is moved.
  // The map is updated before the signal, so listeners that read toggles see the new value.
  Node toggle = Switch(std::move(label), dialog.toggles.at(id)).OnToggle([&dialog, id](bool on) {
    dialog.toggles.at(id) = on;
    dialog.toggleChanged.Emit(id, on);
  });
  return Card(toggle, Caption(std::move(explanation)).Left());
}

}  // namespace

void ConsentDialog::Show(bool dismissible) {
  // Read afresh at each showing. The personalization switch is left as the caller set it.
  toggles.at(ANALYTICS_TOGGLE_ID) = Consent::Global().IsGranted();
  auto& view = AddObjectWith<OneOffPanel>(Scenes::ActiveRoot());
  Node panel =
      Panel("Your Consent",
            ConsentSwitch(*this, ANALYTICS_TOGGLE_ID, "Allow analytics",
                          "Notes such as \"a campaign was started\" go into a file on this device, and nowhere else."),
            ConsentSwitch(*this, GAME_PERSONALIZATION_ID, "Allow personalization",
                          "Lets the game suit itself to the way you play. Nothing makes use of this at present."),
            PrimaryButton("Confirm").OnTap([this, &view] {
              // The panel leaves the menu stack before completed is emitted, so a listener can
              // open a panel of its own, as an alert does. Until this tap a moved analytics switch
              // has changed nothing but toggles.
              view.Close();
              Consent::Global().SetGranted(toggles.at(ANALYTICS_TOGGLE_ID));
              completed.Emit("button_confirm", toggles);
            }));
  // Otherwise there is no close button and no onDismissed, and Confirm is the one way out.
  if (dismissible) {
    view.onDismissed = [this] { dismissed.Emit(); };
    panel.OnClose(view, &OneOffPanel::Dismiss);
  }
  view.Show(panel);
}

void ShowAlert(const std::string& title, const std::string& text) {
  auto& view = AddObjectWith<OneOffPanel>(Scenes::ActiveRoot());
  // Empty but needed: it lets the back key close the alert.
  view.onDismissed = [] {};
  view.Show(Panel(title, Label(text).Plain().Left(), PrimaryButton("OK").OnTap(view, &OneOffPanel::Close)));
}

}  // namespace Kolvane
