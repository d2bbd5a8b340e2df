#pragma once

#include "core/api/menu.h"
#include "factions/api/scene_object_dictionaries.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class Image;
class Slider;
class Text;

class IMenuManagePlayerRivalry : public IMenuManager, public IUpdateable<Factions> {
 public:
  virtual bool RivalryChosen() const = 0;
  virtual Factions LocalChosenFaction() const = 0;
  virtual void ChangeRivalryValueOnScreen(int rivalryValue) = 0;
  // Names the faction that FinalizeRivalry makes the rival.
  virtual void ButtonChooseRivalry(Factions faction) = 0;
  virtual void FinalizeRivalry() = 0;
};

// The page on which the player names a rival, and afterwards sees what the feud is worth.
class Menu_PlayerRivalry final : public Menu<IMenuManagePlayerRivalry>, public ISwipeReactable {
 public:
  static Menu_PlayerRivalry& AddTo(GameObject& scene);

  void SwipeResult(int index) override { Manager().UpdateObject(static_cast<Factions>(index)); }
  void ButtonFinalizeRivalry() { Manager().FinalizeRivalry(); }

  Ref<GameObject> rivalPage, chooseRivalPage, viewRivalPage, rivalButton, allyNote;
  Ref<Image> rivalPageBanner;
  Ref<Slider> valueSliderRival;
  Ref<Text> sliderTextRival, rivalDescription, messageText, factionTitle;
  Ref<Text> rivalHP, rivalAP, rivalForceLimit, rivalPrestigeGain;
  FactionSceneObjectDictionary factionLeaderObjects;

 private:
  Shared<IMenuManagePlayerRivalry> CreateManager() override;
};

}  // namespace Kolvane
