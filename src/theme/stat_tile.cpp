/*
 * Stacks an icon, a title named "Value" that is left for the caller to fill, and a caption.
 */
#include "theme/stat_tile.h"

#include "theme/containers.h"
#include "theme/labels.h"

namespace Kolvane {

Node StatTile(std::string icon, std::string name) {
  return Inset(Icon(std::move(icon), 96).AlignSelf(Alignment::Center), Title().Name("Value"), Caption(std::move(name)))
      .Gap(2);
}

}  // namespace Kolvane
