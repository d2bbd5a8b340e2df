#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(GuideSectionType, SmallIcon, LargeIcon, Panel, TwoColumnTable);

// One page of the guide. The pages are in assets/data/guide.toml, and their texts in assets/text/guide.toml.
struct GuideInfo {
  static constexpr int kTableRows = 4;

  // `Icon`, or a stand-in for a page that has none.
  std::string ContentsIcon() const { return Icon.empty() ? "icons/new" : Icon; }

  GuideSectionType SectionType = GuideSectionType::SmallIcon;
  // Keys for `GuideText`. The page is also found by the first.
  std::string TitleName;
  std::string Description;
  // Shown as they stand.
  std::array<std::array<std::string, 2>, kTableRows> TwoColumnTableText;
  std::string Icon;
  std::string Image;  // of a Panel
  std::vector<GuideInfo> SubPages;
};

struct TitleNameComparer {
  bool operator()(const GuideInfo& a, const GuideInfo& b) const;
};

std::string GuideText(const std::string& key);

// The main pages, in order. Throws a DataError for a mistake in the file.
std::vector<GuideInfo> LoadGuidePages();

}  // namespace Kolvane
