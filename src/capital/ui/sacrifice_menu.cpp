/*
 * Runs the sacrifice page while it is open, working between the saved sacrifice record and the
 * page's widgets. Tapping a card changes a local preview tier and nothing else; committing hands
 * that tier to the sacrifice system and then redraws the page from the record. While the record's
 * commit time is above zero the cards and the commit button are locked, and the page shows the
 * recorded tier in place of the preview.
 */
#include "capital/ui/sacrifice_menu.h"

#include "capital/api/sacrifice.h"
#include "capital/deities.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/menu_cover.h"
#include "core/api/sacrifice_data.h"
#include "menu/api/deity_descriptions.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"

namespace Kolvane {
namespace {

const SacrificeData& Record() { return GetData<SacrificeData>(); }
bool CoolingDown() { return Record().commitTime > 0; }

class SacrificeMenuManage final : public IMenuManageSacrifice {
 public:
  explicit SacrificeMenuManage(SacrificeMenu& menu) : menu_(menu) {}

  void MenuEnable() override {
    cover_.Open(menu_.menu);
    // The preview starts from the recorded tier. It has to be set before ShowDeity, which colours
    // the background from it.
    localTier_ = Record().sacrificeTier;
    ShowDeity();
    UpdateObject();
    Sounds().PlayMusic("religion");
  }

  void MenuDisable() override {
    // Without this guard, disabling a page that is not open would still switch the music to
    // "normal".
    if (!cover_.IsOpen()) return;
    cover_.Close();
    Sounds().PlayMusic("normal");
  }

  void UpdateObject() override {
    if (!cover_.IsOpen()) return;
    ShowSatisfaction();
    const bool free = !CoolingDown();
    menu_.commitTimerWarning->SetActive(free);
    menu_.commitTimeText->SetText(free ? "Commit to Tier"
                                       : Extension_Methods::timeDescription(Record().commitTime) + " Cooldown");
    menu_.commitButton->SetInteractable(free);
    for (int tier = 1; tier <= kSacrificeTiers; ++tier) menu_.tierCards.at(tier)->SetInteractable(free);
    // The trigger is withheld during a cooldown, so that a refresh does not cut short the mallets'
    // smash.
    if (free) menu_.smashers->SetTrigger("Reset");
    ShowChoice(free ? localTier_ : Record().sacrificeTier);
  }

  void PreviewUpgradeAmount(int level) override {
    if (CoolingDown()) return;
    localTier_ = level;
    ShowChoice(level);
  }

  void CommitToLevel() override {
    if (CoolingDown()) return;
    // A commit made while the page is closed still counts, but plays no animation or sound.
    if (cover_.IsOpen()) PlayCeremony();
    GetSystem<ISacrifice>().SwitchSacrificeAmount(localTier_);
    UpdateObject();
  }

 private:
  void ShowDeity() {
    const Deities deity = CampaignDeity();
    menu_.deityName->SetText(NameOfDeity(deity));
    menu_.deityImage->SetPicture(Format("deities/{0}", ToInt(deity)));
    for (int i = 0; i < kSacrificeTiers; ++i) menu_.tierText.at(i)->SetText(effectDescriptions.at(ToInt(deity))[i]);
    menu_.background->SetInteger("Tier", localTier_);
  }

  void ShowSatisfaction() {
    const DeityClass& deity = *Record().DeityInfo;
    menu_.deityHappinessText->SetText(Format("{0}/{1}", deity.deitySatisfaction, deity.deitySatisfactionRequirement));
    menu_.deityHappinessSlider->SetRange(0, static_cast<float>(deity.deitySatisfactionRequirement));
    menu_.deityHappinessSlider->SetValue(static_cast<float>(deity.deitySatisfaction));
  }

  void ShowChoice(int level) {
    menu_.tierHolder->SetInteger("Tier Choice", level);
    menu_.sacrificedPotato->SetInteger("Tier Choice", level);
    for (int tier = 1; tier <= kSacrificeTiers; ++tier) {
      menu_.tierCards.at(tier)->object().FindChildWithTag("UI Effect")->SetActive(tier == level);
    }
  }

  void PlayCeremony() {
    menu_.sacrificedPotato->SetTrigger("Smash");
    menu_.background->SetTrigger("Pulse");
    // Previewing leaves this parameter alone, so the sky keeps its colour while the player browses
    // the cards and changes at the commit.
    menu_.background->SetInteger("Tier", localTier_);
    menu_.smashers->SetTrigger("Smash");
    Sounds().PlayUISound("thunder_whisper");
  }

  SacrificeMenu& menu_;
  FullScreenCover cover_;
  int localTier_ = 1;  // the one in preview
};

}  // namespace

Shared<IMenuManageSacrifice> SacrificeMenu::CreateManager() { return MakeShared<SacrificeMenuManage>(*this); }

}  // namespace Kolvane
