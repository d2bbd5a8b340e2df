/*
 * Shows the incidents that can be unlocked with gold or prestige, and records purchases in the
 * profile. Each row of the data file becomes a card that carries an IncidentInfo; tapping it asks
 * the skills menu to open that entry. A single description panel serves all entries: Show refills
 * it and gives both buy buttons their incident and price. An accepted purchase goes through the
 * unlock service to the profile, from which cards and panel read whether an incident is unlocked.
 */
#include "menu/skills/incidents.h"

#include "core/api/popup.h"
#include "menu/api/profile.h"
#include "menu/skills/skills_menu.h"
#include "platform/base/log.h"
#include "platform/data/data_color.h"
#include "platform/host/application.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Currency = PurchaseObject::Currency;

class UnlockIncidentManager final : public IUnlockIncidents {
 public:
  void UnlockIncident(IncidentType incidentName) override { Profile().SetIncidentStatus(incidentName, true); }
};

class UnlockIncidentsSystemContainer final : public SystemContainer<IUnlockIncidents, UnlockIncidentManager> {};

// The row's key names the incident type, and AllowOnly lists the fields a row may have, so a new
// field must be added there too. Only the video has a default: without one the URL is empty, and
// Show hides the watch buttons.
void ReadIncident(IncidentInfo& entry, const DataValue& row) {
  row.AllowOnly({"title", "picture", "color", "gold", "prestige", "story", "effects", "details", "video"});
  entry.incidentType = row.KeyAsEnum<IncidentType>();
  entry.goldCost = row["gold"].Int();
  entry.prestigeCost = row["prestige"].Int();
  entry.longDescription = row["story"].Text();
  entry.bulletEffects = row["effects"].Text();
  entry.longEffects = row["details"].Text();
  entry.representativeImage = row["picture"].Text();
  entry.incidentColor = ColorFrom(row["color"]);
  entry.videoURL = row["video"].Text("");
}

// The entry is filled before the picture is built from it. Its two cost labels stay blank here and
// get their numbers in OnStart.
void FillEntry(Widget& card, const DataValue& row, Skills_Menu& menu) {
  auto& entry = card.object().AddComponent<IncidentInfo>();
  ReadIncident(entry, row);
  Picture(entry.representativeImage).Size(440, 200).Build(card);
  Column(Heading(row["title"].Text()).FontSize(42).Lines(2).Into(entry.titleText),
         Row(Cost(CurrencyIcon(Currency::Gold)).Into(entry.goldCostText), Caption("or"),
             Cost(CurrencyIcon(Currency::Prestige)).Into(entry.prestigeCostText))
             .Into(entry.prices),
         Cost("icons/check", "Unlocked").Hidden().Into(entry.unlockedMark))
      .Gap(12)
      .Grow()
      .Build(card);
  // The handler keeps a reference to the entry, which is a component on the same object as the
  // button. It relies on the card having a Button already, which is why IncidentEntries calls
  // OnTap with nullptr.
  card.object().GetComponent<Button>()->onClick.Connect([&menu, &entry] { menu.OpenIncidentUnlockMenu(entry); });
}

// The price of 0 is a placeholder: the panel is built once, before an incident is chosen, and Show
// sets the real price. Each button goes into two references, one for the purchase component and
// one for the price text.
Node PurchaseButtons(IncidentMainDescriptionPanel& panel) {
  const auto buy = [](Currency currency) {
    return BuyButton({0, currency}).Name(Format("Buy With {0}", currency)).With<UnlockIncidentComponent>();
  };
  return Row(buy(Currency::Gold).Grow().Into(panel.goldPurchaseObject).Into(panel.goldPrice), Label("or"),
             buy(Currency::Prestige).Grow().Into(panel.prestigePurchaseObject).Into(panel.prestigePrice));
}

void BuildPanel(IncidentMainDescriptionPanel& panel) {
  // Reads the URL at the tap through the panel, because Show replaces it for each entry.
  const auto watch = [&panel] { Application::OpenUrl(panel.videoURL); };
  const Node details =
      IconButton("icons/info").Name("Details").OnTap([&panel] { panel.longEffectsPanel->SetActive(true); });
  Popup(Panel("Incident",
              Stack(Picture().Into(panel.representativeImage),
                    IconButton("icons/play", 140).At(Place::Center).OnTap(watch).Into(panel.videoButtonOverlay)),
              Label().FontSize(34).Into(panel.description),
              ListRow(Label().FontSize(32).Left().Grow().Into(panel.effects), details).Into(panel.coloredImages),
              SecondaryButton("Watch", "icons/play").OnTap(watch).Into(panel.videoButtonBottom),
              PurchaseButtons(panel).Into(panel.purchaseButtons),
              Inset(Cost("icons/check", "Unlocked for every new campaign"))
                  .MinHeight(124)
                  .Justify(Alignment::Center)
                  .Into(panel.purchaseSuccessfulNotification)))
      .Into(panel.titleText)
      .BuildOn(panel.object());
}

}  // namespace

void IncidentInfo::OnStart() {
  goldCostText->SetText(ToText(goldCost));
  prestigeCostText->SetText(ToText(prestigeCost));
}

// Asks the profile every frame, so a card switches from its prices to the unlocked mark after a
// purchase without being told of it.
void IncidentInfo::OnFrame() {
  const bool unlocked = Profile().IncidentIsUnlocked(incidentType);
  prices->SetActive(!unlocked);
  unlockedMark->SetActive(unlocked);
}

// Records the unlock first, then swaps the buy buttons for the success notice. Show reaches the
// same state from the profile when the entry is opened again.
void UnlockIncidentComponent::PurchaseAccepted() {
  GetSystem<IUnlockIncidents>().UnlockIncident(IncidentName);
  disableOnAccepted->SetActive(false);
  enableOnAccepted->SetActive(true);
}

void UnlockIncidentComponent::PurchaseDenied() {
  Log::Info("Purchase denied. Price: {0}, Incident Name: {1}", purchasePrice, IncidentName);
  notEnoughGoldPanel->SetActive(true);
}

// The panel is reused, so whatever depends on the entry must be set here, or it would still show
// the one before.
void IncidentMainDescriptionPanel::Show(const IncidentInfo& entry) {
  object().SetActive(true);
  titleText->SetText(entry.titleText->text());
  for (const Ref<Widget>& image : coloredImages) image->SetColor(entry.incidentColor);
  representativeImage->SetPicture(entry.representativeImage);
  description->SetText(entry.longDescription);
  effects->SetText(entry.bulletEffects);
  longEffects->SetText(entry.longEffects);

  // Both buttons sell the same incident and differ only in currency and price, so either purchase
  // unlocks it.
  goldPurchaseObject->IncidentName = prestigePurchaseObject->IncidentName = entry.incidentType;
  goldPurchaseObject->SetPurchasePrice(entry.goldCost);
  prestigePurchaseObject->SetPurchasePrice(entry.prestigeCost);
  goldPrice->SetText(ToText(entry.goldCost));
  prestigePrice->SetText(ToText(entry.prestigeCost));
  // Sets both parts either way, because a purchase made on the last entry leaves the buttons
  // hidden and the notice showing.
  const bool unlocked = Profile().IncidentIsUnlocked(entry.incidentType);
  purchaseButtons->SetActive(!unlocked);
  purchaseSuccessfulNotification->SetActive(unlocked);

  videoURL = entry.videoURL;
  videoButtonOverlay->SetActive(!videoURL.empty());
  videoButtonBottom->SetActive(!videoURL.empty());
}

Node IncidentEntries(Skills_Menu& menu) {
  std::vector<Node> entries;
  for (const DataValue& row : LoadToml("data/menu/incidents.toml").Items()) {
    Node card =
        ListRow().Name(row["title"].Text()).Tint(ColorFrom(row["color"])).Padding(16, 16, 20, 22).OnTap(nullptr);
    // The row is copied into the callback, since a reference to the loop's variable would not
    // outlive its pass. The menu is held by reference and has to outlive the cards.
    entries.push_back(card.Then([row, &menu](Widget& widget) { FillEntry(widget, row, menu); }));
  }
  return entries;
}

// BuildPanel has to come before the loop, as it fills the purchase buttons and the two parts that
// are assigned to them. The scene must already hold an InGameCurrencyPurchaseContainer, whose
// panel is shown when a purchase is denied.
IncidentMainDescriptionPanel& InstallIncidentUnlocks(GameObject& scene) {
  AddSystem<UnlockIncidentsSystemContainer>(scene);
  auto& panel = AddObjectWith<IncidentMainDescriptionPanel>(scene);
  BuildPanel(panel);
  Popup(Panel("In Detail", Label().Left().Into(panel.longEffects))).Into(panel.longEffectsPanel).Build(scene);
  for (const Ref<UnlockIncidentComponent>& purchase : {panel.goldPurchaseObject, panel.prestigePurchaseObject}) {
    purchase->notEnoughGoldPanel = scene.GetComponentInChildren<InGameCurrencyPurchaseContainer>()->NotEnoughGoldPanel;
    purchase->disableOnAccepted = panel.purchaseButtons;
    purchase->enableOnAccepted = panel.purchaseSuccessfulNotification;
  }
  return panel;
}

}  // namespace Kolvane
