/*
 * Runs the guide while its scene is loaded: it shows pages, finds them by title and fills the
 * contents tree. On start the guide enables itself as a menu, whose manager takes the pause;
 * disabling it releases the pause and has the controller close the scene. A page is shown through
 * SetUpMenu, reached by name after a search or directly from an entry of the contents, and the
 * page's layout decides which section displays it.
 */
#include "menu/guide/guide_object.h"

#include <algorithm>

#include "core/api/game_state.h"
#include "core/api/mode_information.h"
#include "menu/api/guide.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/data/localization.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/tree_view.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class GuideMenuManager final : public IMenuManager {
 public:
  void MenuEnable() override { pause_.Take(); }
  void MenuDisable() override {
    pause_.Release();
    // Comes last, since closing unloads the scene that this menu belongs to.
    GetController<IGuideController>().CloseGuide(GetController<IGameStateController>());
  }

 private:
  PauseHold pause_;
};

std::vector<TreeItem> ContentsUnder(Guide_Object& guide, const GuideInfo* parent) {
  std::vector<TreeItem> items;
  for (const GuideInfo& page : guide.ChildrenOf(parent)) {
    // Refers to the page inside the guide's own vectors, so these must not be changed or sorted
    // while the tree is in use.
    const auto turnToPage = [&guide, &page] {
      guide.SetUpMenu(page);
      guide.LeaveMenu();
    };
    items.push_back({GuideText(page.TitleName), page.ContentsIcon(), turnToPage, ContentsUnder(guide, &page)});
  }
  return items;
}

// The stored difficulty is the running campaign's, or else the one that the next campaign gets.
std::string YourDifficulty() {
  const auto yours = static_cast<Difficulty>(Preferences::GetInt("difficultyCode"));
  if (yours == Difficulty::Normal) return Localization::Get("Guide/TEXT_SAME_DIFFICULTY");
  return Format(Localization::Get("Guide/TEXT_OTHER_DIFFICULTY"), EnumName(yours));
}

}  // namespace

void Guide_Section::DisplayInfo(const GuideInfo& ReferenceInfo) {
  TitleObject->SetText(GuideText(ReferenceInfo.TitleName));
  DescriptionObject->SetText(GuideText(ReferenceInfo.Description));
  DisplayImage->SetPicture(SectionType == GuideSectionType::Panel ? ReferenceInfo.Image : ReferenceInfo.Icon);
  // Cells run row by row: cell 5 is row 2, column 1, as 5 / 2 = 2 and 5 % 2 = 1. A layout without
  // a table has an empty TextTable and skips the loop.
  for (std::size_t cell = 0; cell < TextTable.size(); ++cell) {
    TextTable[cell]->SetText(ReferenceInfo.TwoColumnTableText.at(cell / 2).at(cell % 2));
  }
  if (Scroller) Scroller->ScrollToTop();
}

Shared<IMenuManager> Guide_Object::CreateManager() { return MakeShared<GuideMenuManager>(); }

void Guide_Object::OnStart() {
  EnableMenu();
  defaultTitle->SetText(Localization::Get("Guide/TEXT_DEFAULT_TITLE"));
  defaultDescription->SetText(Format(Localization::Get("Guide/TEXT_DEFAULT_TEXT"), YourDifficulty()));
}

void Guide_Object::SetUpMenu(std::string_view InfoName) {
  if (const GuideInfo* page = SearchForGuideSection(InfoName)) SetUpMenu(*page);
}

void Guide_Object::SetUpMenu(const GuideInfo& Info) {
  defaultPage->SetActive(false);
  // Sets every section, so that the layout shown before goes away. Each layout needs its entry in
  // the dictionary, as `at` throws without one.
  for (const auto& [type, section] : GuideSectionDict) section->object().SetActive(type == Info.SectionType);
  GuideSectionDict.at(Info.SectionType)->DisplayInfo(Info);
}

const GuideInfo* Guide_Object::SearchForGuideSection(std::string_view GuideSection, const GuideInfo* ParentInfo) const {
  for (const GuideInfo& page : ChildrenOf(ParentInfo)) {
    if (EqualsIgnoringCase(page.TitleName, GuideSection)) return &page;
    // A whole branch is searched before the next sibling. If A has a sub-page B and a main page B
    // follows, "b" finds the one under A.
    if (const GuideInfo* found = SearchForGuideSection(GuideSection, &page)) return found;
  }
  return nullptr;
}

const std::vector<GuideInfo>& Guide_Object::ChildrenOf(const GuideInfo* parent) const {
  return parent ? parent->SubPages : MainSections;
}

// Stable, so titles that differ only in letter case keep their order from the file.
void Guide_Object::SortMainTitlesAlphabetically() { std::ranges::stable_sort(MainSections, TitleNameComparer()); }

void Guide_Object::EnterMenu() {
  if (MenuAnimator->GetBool("On")) return LeaveMenu();
  // The closing animation hides the object at its end, so it has to be active again before "On"
  // can slide the drawer in.
  MenuAnimator->object().SetActive(true);
  MenuAnimator->SetBool("On", true);
}

void Guide_Object::LeaveMenu() { MenuAnimator->SetBool("On", false); }

void GetStarted::OnStart() { m_treeView->SetItems(ContentsUnder(*GuideInfoLocation, nullptr)); }

}  // namespace Kolvane
