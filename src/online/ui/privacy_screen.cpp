/*
 * Asks for the two consents, analytics and personalization, and shows them again as switches in
 * the settings. Both the screen and the switches pass their answers to the PrivacySystemContainer
 * found in the scene, so InstallPrivacy has to run before any of them is used.
 */
#include "core/api/popup.h"
#include "online/api/main_menu_parts.h"
#include "online/privacy/privacy.h"
#include "platform/scene/scenes.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Keeps the settings' two switches true to the consents, which the dialog above them can change at any time.
class PersonalizationPrivacyToggle final : public Component {
 public:
  Ref<Toggle> personalizationToggle, analyticsToggle;

 private:
  // Refreshes at once, so the switches are right as soon as they appear and need not wait for the
  // next frame.
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    personalizationToggle->SetIsOn(PersonalizationConsentManager::Instance().IsGranted());
    analyticsToggle->SetIsOn(Consent::Global().IsGranted());
  }
};

PrivacySystemContainer& Privacy() { return *Scenes::FindComponent<PrivacySystemContainer>(); }

Node AnswerButton(Node button, bool granted) {
  // One answer covers both consents: Allow passes true to each call, also to RevokeGlobalPrivacy,
  // and No Thanks passes false.
  return button.OnTap([granted] {
    Privacy().RevokeGlobalPrivacy(granted);
    Privacy().SetGamePersonalizationPrivacy(granted);
    Privacy().casualPrivacyScreen->SetActive(false);
  });
}

}  // namespace

void InstallPrivacy(GameObject& scene) {
  auto& container = AddSystem<PrivacySystemContainer>(scene);
  // Records no answer itself; it closes this screen and then opens the consent dialog.
  Node choose = SecondaryButton("Let Me Choose").OnTap([&container] {
    container.casualPrivacyScreen->SetActive(false);
    container.PreviewDefaultConsentDialog(true);
  });
  ClosedByBackKey(
      Panel("Your Privacy", Icon("icons/spy", 180).AlignSelf(Alignment::Center),
            Label("Potatoes have eyes, but they ask before they look. May the game keep notes on how it is "
                  "played, and suit itself to you?"),
            Caption("The notes stay on this device. You can change your mind in the settings."), choose,
            EvenRow(AnswerButton(SecondaryButton("No Thanks"), false), AnswerButton(PrimaryButton("Allow"), true))))
      .Layer(UiLayer::Rewards)
      .Into(container.casualPrivacyScreen)
      .Build(container);
}

Node PrivacySettings() {
  // The switches are built inside Then because they are bound to a component that lives on the
  // column's object.
  return Column().Then([](Widget& column) {
    auto& switches = column.object().AddComponent<PersonalizationPrivacyToggle>();
    Switch("Analytics")
        .Into(switches.analyticsToggle)
        .OnToggle([](bool on) { Privacy().RevokeGlobalPrivacy(on); })
        .Build(column);
    Switch("Personalization")
        .Into(switches.personalizationToggle)
        .OnToggle([](bool on) { Privacy().SetGamePersonalizationPrivacy(on); })
        .Build(column);
    SecondaryButton("Privacy Options").OnTap([] { Privacy().PreviewDefaultConsentDialog(true); }).Build(column);
  });
}

}  // namespace Kolvane
