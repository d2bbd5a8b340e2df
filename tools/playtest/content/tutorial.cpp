/*
 * Registers two checks, one on the pictures of the tutorial stages and one on the guide, whose
 * pages may hold further pages and are walked by recursion.
 */
#include "menu/guide/guide_info.h"
#include "platform/base/log.h"
#include "platform/data/localization.h"
#include "playtest/content.h"
#include "playtest/registry.h"
#include "tutorial/tutorial_script.h"

namespace Kolvane {
namespace {

void CheckTutorials(Driver&) {
  for (int index = 0; index < kTutorialCount; ++index) {
    for (const TutorialStage& stage : LoadTutorial(index).stages) {
      // A stage may do without a picture; its text identifies it in a report.
      if (!stage.picture.empty()) CheckPicture(stage.picture, stage.text);
    }
  }
}

void CheckPages(const std::vector<GuideInfo>& pages) {
  for (const GuideInfo& page : pages) {
    for (const std::string& key : {page.TitleName, page.Description}) {
      // Title and description are keys, looked up under Guide/.
      if (!Localization::Has("Guide/" + key)) Log::Error("The guide has no text for {0}.", key);
    }
    CheckPicture(page.ContentsIcon(), page.TitleName);
    if (!page.Image.empty()) CheckPicture(page.Image, page.TitleName);
    // A page without sub-pages passes an empty list, which ends the recursion.
    CheckPages(page.SubPages);
  }
}

const Register<ContentCheck> kTutorials({"tutorial-stages", CheckTutorials});
const Register<ContentCheck> kGuide({"guide-pages", [](Driver&) { CheckPages(LoadGuidePages()); }});

}  // namespace
}  // namespace Kolvane
