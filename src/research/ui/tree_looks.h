#pragma once

#include "notifications/api/reminders.h"
#include "platform/base/color.h"
#include "research/api/research.h"

namespace Kolvane {

// What tells the three trees apart on the screen.
struct TreeLooks {
  const char* costIcon;
  Color tint;    // behind the tree
  Color banner;  // of the unlock pop-up
  Reminders badge;
};

inline const TreeLooks& LooksOf(ResearchTree tree) {
  static constexpr std::array<TreeLooks, 3> kLooks = {{
      {"icons/research_military", Color::FromBytes(86, 18, 18), Color::FromRgb(0xd8433a), Reminders::MilitaryResearch},
      {"icons/research_stability", Color::FromBytes(12, 22, 71), Color::FromRgb(0x3d7fd0),
       Reminders::StabilityResearch},
      {"icons/research_intatergence", Color::FromBytes(74, 62, 77), Color::FromRgb(0x968c9c),
       Reminders::IntatergenceResearch},
  }};
  return kLooks.at(ToInt(tree));
}

}  // namespace Kolvane
