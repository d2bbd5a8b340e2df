#pragma once

#include <map>
#include <string_view>

#include "core/api/menu.h"
#include "menu/guide/guide_info.h"

namespace Kolvane {

class Animator;
class Image;
class ScrollView;
class Text;
class TreeView;

// One of the four layouts in which a page is shown.
class Guide_Section : public Component {
 public:
  void DisplayInfo(const GuideInfo& ReferenceInfo);

  GuideSectionType SectionType = GuideSectionType::SmallIcon;
  Ref<Text> TitleObject, DescriptionObject;
  Ref<Image> DisplayImage;
  Ref<ScrollView> Scroller;          // may be absent
  std::vector<Ref<Text>> TextTable;  // row by row
};

using GuideSectionDictionary = std::map<GuideSectionType, Ref<Guide_Section>>;

// The guide's scene. For as long as it is loaded it holds the pause, and is the menu that the back key closes.
class Guide_Object final : public Menu<IMenuManager> {
 public:
  // The default page stays when no page has that title.
  void SetUpMenu(std::string_view InfoName);
  void SetUpMenu(const GuideInfo& Info);
  // The first page of that title, in any letter case, depth first; null when there is none.
  const GuideInfo* SearchForGuideSection(std::string_view GuideSection, const GuideInfo* ParentInfo = nullptr) const;
  // A page's sub-pages, or the main pages for none.
  const std::vector<GuideInfo>& ChildrenOf(const GuideInfo* parent) const;
  // For arranging the pages, before the contents are filled.
  void SortMainTitlesAlphabetically();

  // The contents: the first opens or closes them, the second closes them.
  void EnterMenu();
  void LeaveMenu();
  void UnloadGuideScene() { DisableMenu(); }

  std::vector<GuideInfo> MainSections;
  GuideSectionDictionary GuideSectionDict;
  Ref<Animator> MenuAnimator;
  Ref<GameObject> defaultPage;
  Ref<Text> defaultTitle, defaultDescription;

 protected:
  void OnStart() override;

 private:
  Shared<IMenuManager> CreateManager() override;
};

// Fills the contents tree, and turns to the page that is picked in it.
class GetStarted : public Component {
 public:
  Ref<Guide_Object> GuideInfoLocation;
  Ref<TreeView> m_treeView;

 protected:
  void OnStart() override;
};

}  // namespace Kolvane
