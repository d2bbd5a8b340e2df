#pragma once

#include <vector>

#include "capital/api/victory.h"
#include "core/api/menu.h"

// The two pages that close a campaign. They are never on the menu stack: closing one leaves for the main menu, and
// the back key is their Main Menu button (back_key.h).
namespace Kolvane {

class Image;
class Text;

// The widgets that both pages have.
struct FinalPage {
  Ref<GameObject> MenuCanvas;
  Ref<Text> NarrationText, PrestigeCountText, daysCount, pointsCount;
};

class IMenuManageDefeatFinalMenu : public IMenuManager {
 public:
  // Fills the page and shows it.
  virtual void DefeatSetUp(DefeatTypes Type) = 0;
};

class IMenuManageVictoryFinalMenu : public IMenuManager {
 public:
  // Fills the page and shows it.
  virtual void SetUpGameWin(WinTypes Type) = 0;
};

class Final_Defeat_Menu final : public Menu<IMenuManageDefeatFinalMenu>, public FinalPage {
 public:
  Ref<Text> DefeatReasonText;

 private:
  Shared<IMenuManageDefeatFinalMenu> CreateManager() override;
};

class Final_Victory_Menu final : public Menu<IMenuManageVictoryFinalMenu>, public FinalPage {
 public:
  Ref<Text> VictoryReasonText;
  Ref<Image> TitleScreen;
  std::vector<Ref<Image>> starImages;       // each with an animator
  std::vector<std::string> VictoryScreens;  // by WinTypes
  std::string star, noStar;

 private:
  Shared<IMenuManageVictoryFinalMenu> CreateManager() override;
};

void BuildDefeatPage(Final_Defeat_Menu& menu);
void BuildVictoryPage(Final_Victory_Menu& menu);

}  // namespace Kolvane
