/*
 * Builds the page on which a deity is swiped to and then worshipped or bought, and the row that
 * names the present choice. One number, the deity's code, ties it together: it picks the name, the
 * effects, the unlock flag and the pictures, and it is what the preference stores. Each swipe
 * stores the code at once, even that of a locked deity. The choice is therefore checked when the
 * picker is created, after a cloud load and when the page closes, and falls back to 0 if it is
 * locked.
 */
#include "menu/road/deity_picker.h"

#include "core/api/popup.h"
#include "menu/api/deity_descriptions.h"
#include "menu/api/profile.h"
#include "menu/economy/currency_bar.h"
#include "menu/economy/deity_purchase.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"
#include "platform/storage/preferences.h"
#include "theme/swipe_menu.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kDeityCodeKey = "deityCode";

// Looks up which flag of the profile unlocks a code. Code 3 has a null entry and is available
// without a look at the profile, while code 10 depends on warba. A code outside the table, such as
// -1 or 11, counts as locked, and the range has to be checked before the table is indexed.
bool IsAvailable(int deityCode) {
  // Null for the two that every profile has.
  constexpr std::array<bool EncryptedData::*, 11> kUnlocked = {nullptr,
                                                               &EncryptedData::espirit,
                                                               &EncryptedData::heideniere,
                                                               nullptr,
                                                               &EncryptedData::amyloplast,
                                                               &EncryptedData::lamiid,
                                                               &EncryptedData::alata,
                                                               &EncryptedData::macdawnhald,
                                                               &EncryptedData::phytophthora,
                                                               &EncryptedData::andean,
                                                               &EncryptedData::warba};
  if (deityCode < 0 || deityCode >= std::ssize(kUnlocked)) return false;
  return !kUnlocked[deityCode] || Profile().*kUnlocked[deityCode];
}

// The preference follows every swipe, and a campaign takes it on trust.
void ForgetLockedDeity() {
  // Without a profile handler there is no profile to ask, so the preference is left as it is.
  if (!FindController<IHandleEncryptedData>()) return;
  // Code 0 has a null entry in the table, so the fallback is itself available.
  if (!IsAvailable(Preferences::GetInt(kDeityCodeKey))) Preferences::SetInt(kDeityCodeKey, 0);
}

// Reads the preference on every frame, so the row follows swipes, resets and cloud loads without
// being told of them.
class ChosenDeityDisplay final : public Component {
  void OnFrame() override {
    const int code = Preferences::GetInt(kDeityCodeKey);
    object().GetComponentInChildren<Text>()->SetText(DeitySelectionScript::dietyNames.at(code));
    object().GetComponentInChildren<Image>()->SetPicture(Format("deities/symbols/{0}", code));
  }
};

// The portraits stand in the order of the enum, and SwipeResult casts a portrait's index back to a
// deity. The enum's values must therefore run from 0 without gaps.
Node Portraits(DeitySelectionScript& picker) {
  std::vector<Node> portraits;
  for (Deities deity : EnumValues<Deities>()) portraits.push_back(Picture(Format("deities/{0}", ToInt(deity))).Fill());
  // The portraits take the room that a tall screen leaves.
  return SwipeSelector(picker, portraits, 720).MinHeight(600).Grow(3).Into(picker.selector);
}

Node TierRow(int tier, Ref<Text>& effect) {
  return ListRow(Stack(OutlinedLabel(ToText(tier), 48)).Size(84).Background(Palette::kRusset, 42).Border(Palette::kInk),
                 Label().FontSize(34).Left().Grow().Into(effect))
      .MinHeight(140);
}

// Only deities with a row in the price file get a button. Having an entry in purchaseButtons is
// thus what marks a deity as for sale, and SwipeResult relies on that. The buttons start hidden.
Node PurchaseButtons(DeitySelectionScript& picker) {
  std::vector<Node> buttons;
  for (const DataValue& row : LoadToml("data/menu/deity_prices.toml").Items()) {
    Ref<GameObject>& button = picker.purchaseButtons[row.KeyAsEnum<Deities>()];
    buttons.push_back(DeityBuyButton(row.key(), picker.chooseDeityButton).Hidden().Into(button));
  }
  return buttons;
}

}  // namespace

// Indexed by deity code, so the order must match the enum, the unlock table and the numbers of the
// pictures.
const std::array<const char*, 11> DeitySelectionScript::dietyNames = {
    "Kennebec, Deity of Knowledge", "Espirit, Deity of War",          "Heideniere, Deity of the Harvest",
    "Dejima, Deity of Order",       "Amyloplast, Deity of Structure", "Lamiid, the Tot",
    "Alata, Deity of Peace",        "MacDawnhald, The First Tyrant",  "Phytophthora, Deity of Blight",
    "Andean, Deity of Destruction", "Warba, Deity of Domination"};

// Shows exactly one of three things for the deity in view: "Worship" if it is available, its own
// buy button if it is locked but has a price, or the notice if it is locked and has none. For code
// 3, which needs no flag, that is "Worship".
void DeitySelectionScript::SwipeResult(int currentSwipe) {
  const auto& tiers = effectDescriptions.at(currentSwipe);
  effect1->SetText(tiers[0]);
  effect2->SetText(tiers[1]);
  effect3->SetText(tiers[2]);
  titleText->SetText(dietyNames.at(currentSwipe));

  const auto shown = static_cast<Deities>(currentSwipe);
  const bool available = IsAvailable(currentSwipe);
  // Goes through all the buttons, so that the one shown for the deity before is hidden again.
  for (const auto& [deity, button] : purchaseButtons) button->SetActive(deity == shown && !available);
  chooseDeityButton->SetActive(available);
  notForSaleNotice->SetActive(!available && !purchaseButtons.contains(shown));
  Preferences::SetInt(kDeityCodeKey, currentSwipe);
}

// The game may have been ended with the page open, and a cloud load may take a deity away.
void DeitySelectionScript::OnCreate() {
  ForgetLockedDeity();
  GetController<IHandleEncryptedData>().OnCloudDataLoadedRefresh().Connect(*this, ForgetLockedDeity);
}

// The page opens on the first deity, not on the one chosen before.
void DeitySelectionScript::OnEnable() {
  ToggleGameModeSwiper->SetActive(false);
  selector->JumpTo(0);
}

// However the page is closed, the deity last swiped to is the choice, unless it is still locked.
void DeitySelectionScript::OnDisable() {
  SetActive(ToggleGameModeSwiper, true);
  ForgetLockedDeity();
}

DeitySelectionScript& InstallDeityPicker(GameObject& scene) {
  auto& picker = AddObjectWith<DeitySelectionScript>(scene);
  // "Worship" only closes the page, as the swipe has already stored the choice.
  const Node choose =
      PrimaryButton("Worship").Into(picker.chooseDeityButton).OnTap([&picker] { picker.object().SetActive(false); });
  const Node notForSale =
      Inset(Label("Not for sale. Win a campaign with the right flower in your clay pot.").FontSize(34))
          .MinHeight(124)
          .Justify(Alignment::Center)
          .Into(picker.notForSaleNotice);
  // The page is built on the picker's own object, so switching that object on or off opens or
  // closes it and runs OnEnable or OnDisable.
  Popup(Page("Choose a Deity", CurrencyBar(), Portraits(picker), Title().Lines(1).Into(picker.titleText),
             Caption("What each tier of the daily sacrifice brings:"), TierRow(1, picker.effect1),
             TierRow(2, picker.effect2), TierRow(3, picker.effect3), Spacer(), choose, PurchaseButtons(picker),
             notForSale))
      .BuildOn(picker.object());
  return picker;
}

// The icon of deity 0 and the empty heading are there only until ChosenDeityDisplay fills them in
// on its first frame.
Node ChosenDeityRow(DeitySelectionScript& picker) {
  return Row(Icon("deities/symbols/0", 80), Heading().FontSize(36).Left().Lines(1).Grow(),
             Label("Change").FontSize(32).Tint(Palette::kRusset))
      .Name("Deity")
      .Background(Palette::kSand, 52)
      .Padding(14, 12, 36, 12)
      .OnTap([&picker] { picker.object().SetActive(true); })
      .With<ChosenDeityDisplay>();
}

}  // namespace Kolvane
