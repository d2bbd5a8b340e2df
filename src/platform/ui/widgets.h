#pragma once

// Every widget, for the files that build screens or fill them in.
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/figure_view.h"
#include "platform/ui/image.h"
#include "platform/ui/link_line.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
