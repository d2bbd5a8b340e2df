#pragma once

// Everything that a screen is written with: see docs/screens.md. For .cpp files; a header forward-declares its widgets.
#include "platform/ui/widgets.h"
#include "theme/containers.h"
#include "theme/controls.h"
#include "theme/labels.h"
#include "theme/node.h"
#include "theme/palette.h"
#include "theme/tabs.h"
