#pragma once

#include <vector>

#include "core/api/menu.h"

namespace Kolvane {

class Image;
class Slider;
class Text;
class Widget;
struct MagnaEventData;

class IMenuManageMagnaKartoffel : public IMenuManager, public IUpdateable<> {
 public:
  // Hands the menu the record that it shows.
  virtual void InitializeSpecialEvent(Shared<MagnaEventData> record) = 0;
  virtual void ViewDetails() = 0;
  virtual void ViewRewards() = 0;
};

// The two camps of the Magna Kartoffel, and how they stand. Time goes on beneath it.
class MagnaKartoffel_Menu final : public Menu<IMenuManageMagnaKartoffel> {
 public:
  static MagnaKartoffel_Menu& AddTo(GameObject& scene);

  Ref<GameObject> panel;
  Ref<Widget> sectionButtons, detailsSection, rewardsSection, PROMagnaRewards, CONMagnaRewards;
  std::vector<Ref<Image>> PROBanners, CONBanners;
  Ref<Slider> winningSlider;
  Ref<Text> yayPoints, nayPoints, timeLeftText;

 private:
  Shared<IMenuManageMagnaKartoffel> CreateManager() override;
};

}  // namespace Kolvane
