/*
 * Declares the espionage menu and the interface of the manager behind it. The menu owns the widget
 * references and forwards each call to its manager, which holds the state of the current visit.
 */
#pragma once

#include <vector>

#include "core/api/menu.h"

namespace Kolvane {

class Image;
class Text;
class Widget;

class IIntatergenceMenuManager : public IMenuManager, public IUpdateable<> {
 public:
  virtual void ViewMission(int type) = 0;
  virtual void StartLocalSelectedMission() = 0;
};

// Sends a spy to the province tapped last. The clock runs behind it.
class IntatergenceMenu final : public Menu<IIntatergenceMenuManager> {
 public:
  static IntatergenceMenu& AddTo(GameObject& scene);

  // These forwarders give the widgets member functions of the menu to bind to, so the layout never
  // needs the manager itself.
  void ViewMission(int type) { Manager().ViewMission(type); }
  void StartLocalSelectedMission() { Manager().StartLocalSelectedMission(); }
  void UpdateObject() { Manager().UpdateObject(); }

  Ref<GameObject> InfiltrationPopup;
  Ref<Text> provinceName, missionNameText, missionDescriptionText, estimatedTime, spyTatoDisplay, availableSpies;
  Ref<Image> missionRepresentation;
  std::vector<Ref<Widget>> missionButtons;  // by type

 private:
  Shared<IIntatergenceMenuManager> CreateManager() override;
};

}  // namespace Kolvane
