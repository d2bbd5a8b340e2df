#pragma once

#include <string>
#include <vector>

#include "ai/api/diplomacy.h"
#include "core/api/menu_manager.h"
#include "platform/scene/component.h"

namespace Kolvane {

class Button;
class Diplomacy_Menu;
class Node;
class Text;

// The part of the diplomacy menu that explains one action and confirms it.
class Diplomacy_Panel : public Component, public IUpdateable<Factions> {
 public:
  virtual DiplomacyActions ActionType() const = 0;
  virtual void EnablePanel(Factions faction);
  // Carries the action out, and redraws the menu's header.
  virtual void DoPanelAction();
  // Its widgets, hidden.
  virtual Node Describe() = 0;

  Ref<GameObject> view;
  Ref<Diplomacy_Menu> menu;

 protected:
  // A card of a title, the description, the action's picture, `terms` and, at the bottom, the player's potatoes and
  // the button. The picture takes what room is left, so that a tall screen shows it large.
  Node Frame(std::string title, std::string picture, const Node& terms, Node button);
  void ShowPotatoCount();
  void OfferAtPrice(int potatoes);
  // Says so, and leaves the button dead until the panel is opened again.
  void ShowDone(const std::string& text);
  std::string FactionName() const { return NameOfFaction(currentFaction); }

  Factions currentFaction = Factions::Red;
  Ref<Text> description, potatoCount;
  Ref<Button> activateButton;
};

// Gives the menu its six panels, and returns their widgets for its page.
Node AddDiplomacyPanels(Diplomacy_Menu& menu);

// From assets/data/insults.toml; "<faction>" stands for the name of whoever gets it.
std::vector<std::string> LoadPossibleInsults();

}  // namespace Kolvane
