#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace Kolvane {

// A picture, named by its path under assets/art/ without ".svg". The empty name shows nothing.
class Image : public Widget {
 public:
  enum class Fit {
    Inside,   // whole, in its proportions
    Cover,    // in its proportions, filling the rectangle and cut off at its edges
    Stretch,  // to the rectangle
  };

  const std::string& picture() const { return picture_; }
  void SetPicture(std::string picture);

  Color color() const override { return tint_; }
  void SetColor(Color tint) override { tint_ = tint; }

  // Radial fill: the share that shows, clockwise from twelve o'clock. Kept within 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  Fit fit = Fit::Inside;
  float slice = 0;  // nine-slice: a border this wide keeps its size while the rest stretches
  bool flipX = false;

 protected:
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  std::string picture_;
  Color tint_{1, 1, 1, 1};
  float fillAmount_ = 1;
};

}  // namespace Kolvane
