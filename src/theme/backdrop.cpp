/*
 * Builds two picture nodes: one that covers all the space it fills, and one with a figure, clipped
 * and inset by 5, over a framed picture.
 */
#include "theme/backdrop.h"

#include "platform/ui/image.h"
#include "theme/containers.h"
#include "theme/labels.h"

namespace Kolvane {

Node Backdrop(std::string picture) {
  return Picture(std::move(picture)).Fill().Set<Image>([](Image& image) { image.fit = Image::Fit::Cover; });
}

Node Diorama(std::string picture, Node figure) {
  return Stack(FramedPicture(std::move(picture), 0).Fill(),
               figure.Height(Layout::kAuto).Fill().Margin(5, 5, 5, 5).Clip())
      .Name("Diorama");
}

}  // namespace Kolvane
