/*
 * Splits a menu page in two: the menu holds references to its scene objects, and an
 * ITournamentMenuManager holds the behaviour. The menu passes the name, the leaderboard request
 * and its frames straight to Manager(), so a new kind of behaviour belongs in the interface and
 * not in the forwarding calls.
 */
#pragma once

#include <string>

#include "core/api/menu.h"

namespace Kolvane {

class GameObject;
class Potato_Rig_Controller;
class Text;
class TextInput;
class Widget;

class ITournamentMenuManager : public IMenuManager, public IUpdateable<> {
 public:
  // Prepares a tournament run.
  virtual void OnContinue() = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual void OnFrameUpdate() = 0;
  virtual void EnableLeaderboardsSection() = 0;
};

// The main menu's page for the weekly tournament.
class TournamentMenu final : public Menu<ITournamentMenuManager> {
 public:
  // Prepares the run, and has the world screen start it.
  void OnContinue();
  // Passes the name on unchecked and keeps no copy in the menu, so any limit on it has to be
  // applied by the manager.
  void SetName(const std::string& setName) { Manager().SetName(setName); }
  void EnableLeaderboardSection() { Manager().EnableLeaderboardsSection(); }

  Ref<GameObject> panel;
  Ref<Text> currentPointsText, currentPlaceText, timeUntilEnd, currentChampionText;
  Ref<Potato_Rig_Controller> tournamentPotato;
  Ref<TextInput> setNameInput;

  Ref<GameObject> leaderboardPanel, leaderboardInfo;
  Ref<Text> leaderboardFetchNotice;
  Ref<Widget> previousWinnersContent, currentTopLeaderboardContent;

 private:
  Shared<ITournamentMenuManager> CreateManager() override;
  void OnFrame() override { Manager().OnFrameUpdate(); }
};

void InstallTournamentMenu(GameObject& scene);

}  // namespace Kolvane
