#pragma once

#include "menu/guide/guide_object.h"

namespace Kolvane {

// The guide's widgets: the default page, the four layouts and the sliding contents.
void BuildGuideScreen(Guide_Object& guide);

}  // namespace Kolvane
