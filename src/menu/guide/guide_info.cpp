/*
 * Reads the guide's pages from a TOML file into a tree of GuideInfo, checking its shape on the
 * way, and supplies the lookup and the ordering of their titles.
 */
#include "menu/guide/guide_info.h"

#include "platform/base/strings.h"
#include "platform/data/data_value.h"
#include "platform/data/localization.h"

namespace Kolvane {
namespace {

void ReadTable(const DataValue& table, GuideInfo& page) {
  if (table.size() != GuideInfo::kTableRows) table.Fail("a table has four rows");
  for (int row = 0; row < GuideInfo::kTableRows; ++row) {
    const DataValue cells = table.At(row);
    if (cells.size() != 2) cells.Fail("a row has two cells");
    page.TwoColumnTableText.at(row) = {cells.At(0).Text(), cells.At(1).Text()};
  }
}

std::vector<GuideInfo> ReadPages(const DataValue& parent) {
  std::vector<GuideInfo> pages;
  for (const DataValue& data : parent["page"].Items()) {
    data.AllowOnly({"title", "layout", "icon", "image", "table", "page"});
    // The reference stays valid while the page is filled: the recursive call grows a vector of its
    // own, and `pages` grows only on the next turn.
    GuideInfo& page = pages.emplace_back();
    page.SectionType = data["layout"].Enum(GuideSectionType::SmallIcon);
    page.TitleName = data["title"].Text();
    // A title "FARM" gives the key "FARM_DESC", which GuideText looks up as "Guide/FARM_DESC".
    page.Description = page.TitleName + "_DESC";
    page.Icon = data["icon"].Text("");
    if (page.SectionType == GuideSectionType::Panel) page.Image = data["image"].Text();
    if (page.SectionType == GuideSectionType::TwoColumnTable) ReadTable(data["table"], page);
    // Goes as deep as the file nests its pages, and ends at a page with no "page" entries.
    page.SubPages = ReadPages(data);
  }
  return pages;
}

}  // namespace

bool TitleNameComparer::operator()(const GuideInfo& a, const GuideInfo& b) const {
  return ToLower(a.TitleName) < ToLower(b.TitleName);
}

std::string GuideText(const std::string& key) { return Localization::Get("Guide/" + key); }

std::vector<GuideInfo> LoadGuidePages() { return ReadPages(LoadToml("data/guide.toml")); }

}  // namespace Kolvane
