#pragma once

#include <string>

#include "map/api/dingler.h"

namespace Kolvane {

class Image;
class Text;

// An empty image keeps the icon that is there.
struct SmallDinglerPackage {
  SmallDinglerPackage(int Sec, std::string Image) : icon(std::move(Image)), Seconds(Sec) {}
  SmallDinglerPackage(int Min, int Sec, std::string Image) : SmallDinglerPackage(Min * 60 + Sec, std::move(Image)) {}

  std::string icon;
  int Seconds;
};

// The small label over a building with a short cycle.
class SmallTimeDingler : public TimeDingler<SmallDinglerPackage> {
 public:
  void DinglerInitialize(const SmallDinglerPackage& package) override;
  void ChangeTimeText(int sec, int min) override;
  void ChangeTimeText(int sec) override;
  void ChangeTimeText(const std::string& text) override;
  void ChangeIcon(const std::string& picture) override;
  // Shows or hides the time and both backgrounds; the icon stays.
  void ActivateDinglerGraphics(bool enable);

  Ref<Text> timeText;
  Ref<Image> IconImage;
  Ref<GameObject> Background;
  Ref<GameObject> IconBackground;
};

// Instantiate(SmallTimerTemplate, tile).
void SmallTimerTemplate(GameObject& object);

}  // namespace Kolvane
