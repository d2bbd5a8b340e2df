#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace Kolvane {

// The machine's sound output; null, after a warning, when it has none.
std::unique_ptr<AudioDevice> OpenMixer();

}  // namespace Kolvane
