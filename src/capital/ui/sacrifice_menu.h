#pragma once

#include <vector>

#include "core/api/menu.h"

namespace Kolvane {

class Animator;
class Button;
class Slider;
class SpriteRenderer;
class Text;

class IMenuManageSacrifice : public IMenuManager, public IUpdateable<> {
 public:
  // Both are ignored during the cooldown.
  virtual void PreviewUpgradeAmount(int level) = 0;
  virtual void CommitToLevel() = 0;
};

// The page on which the player commits to a tier of sacrifice.
class SacrificeMenu final : public Menu<IMenuManageSacrifice> {
 public:
  void UpdateObject() { Manager().UpdateObject(); }
  void CommitToLevel() { Manager().CommitToLevel(); }
  void PreviewUpgradeAmount(int level) { Manager().PreviewUpgradeAmount(level); }

  Ref<GameObject> menu;
  Ref<Animator> tierHolder, sacrificedPotato, smashers, background;
  Ref<SpriteRenderer> deityImage;
  Ref<Text> deityName, deityHappinessText;
  Ref<Slider> deityHappinessSlider;
  std::vector<Ref<Text>> tierText;     // from tier 1
  std::vector<Ref<Button>> tierCards;  // by tier, so the first is empty; each has a child tagged "UI Effect"
  Ref<Button> commitButton;
  Ref<Text> commitTimeText;
  Ref<GameObject> commitTimerWarning;

 private:
  Shared<IMenuManageSacrifice> CreateManager() override;
};

void BuildSacrificePage(SacrificeMenu& menu);

}  // namespace Kolvane
