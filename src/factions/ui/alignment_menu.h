#pragma once

#include "core/api/menu.h"
#include "factions/api/scene_object_dictionaries.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class Image;
class Slider;
class Text;
class Widget;

class IMenuManagePlayerAlignment : public IMenuManager, public IUpdateable<Factions> {
 public:
  virtual bool AlignmentChosen() const = 0;
  // The faction on show, which FinalizeAlignment makes the ally.
  virtual Factions LocalChosenFaction() const = 0;
  virtual void SetLocalChosenFaction(Factions faction) = 0;
  // Also while the page is closed, so that it tells of the last change when it is opened.
  virtual void ChangeAlignmentValueOnScreen(int alignmentValue, int originalValue) = 0;
  virtual void FinalizeAlignment() = 0;
  virtual void EnableReformWarning() = 0;
  virtual void Reform() = 0;

  void ButtonChooseAlignment(Factions faction) { UpdateObject(faction); }
};

// The page on which the player chooses an ally, and afterwards sees how the two get along.
class Menu_PlayerAlignment final : public Menu<IMenuManagePlayerAlignment>,
                                   public ISwipeReactable,
                                   public LeaderFigureHolder {
 public:
  static Menu_PlayerAlignment& AddTo(GameObject& scene);

  void SwipeResult(int index) override { Manager().ButtonChooseAlignment(static_cast<Factions>(index)); }
  void FinalizeAlignment() { Manager().FinalizeAlignment(); }
  void ReformWarning() { Manager().EnableReformWarning(); }
  void Reform() { Manager().Reform(); }

  Ref<GameObject> alignmentPage, chooseAlignmentPage, viewAlignmentPage;
  Ref<GameObject> alignButton, rivalNote, reformButton, reformPopup;
  Ref<Text> alignEffectDescription, factionTitle, greetingText, sliderTextAlign, justEffectTextDescription;
  Ref<Slider> valueSliderAlign;
  Ref<Image> alignBanner;
  Ref<Widget> alignModifierTransform;

 private:
  Shared<IMenuManagePlayerAlignment> CreateManager() override;
};

}  // namespace Kolvane
