/*
 * Unlocks a deity once its price has been taken, and turns the price red for a while when it is
 * refused. The whole course lies in PurchaseEspirit; the derived classes differ only in terms(),
 * which names the profile flag, the analytics event and the log line. DeityBuyButton chooses the
 * class by the deity's name and puts it on the button.
 */
#include "menu/economy/deity_purchase.h"

#include "core/api/audio_helper.h"
#include "menu/api/profile.h"
#include "platform/base/log.h"
#include "platform/data/data_value.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

constexpr Color kDeniedRed = Color::FromRgb(0x5a0200);
constexpr float kDeniedSeconds = 3;

// Returns the base type, so that each instantiation has the same signature and fits into the
// kPurchases table.
template <class Purchase>
PurchaseEspirit& Add(GameObject& button) {
  return button.AddComponent<Purchase>();
}

}  // namespace

PurchaseEspirit::Terms PurchaseEspirit::terms() const {
  return {&EncryptedData::espirit, "Espirit Purchased", "The purchase for a espirit was denied."};
}

PurchaseEspirit::Terms PurchaseHeideniere::terms() const {
  return {&EncryptedData::heideniere, "Heideniere Purchased", "The purchase for a heideniere was denied."};
}

PurchaseEspirit::Terms PurchaseAmyloplast::terms() const {
  return {&EncryptedData::amyloplast, "Amyloplast Purchased", "The purchase for Amyloplast was denied."};
}

PurchaseEspirit::Terms PurchaseAlata::terms() const {
  // The event and the log line say Varduna where the flag and the kPurchases key say Alata, so a
  // search for one name misses the other.
  return {&EncryptedData::alata, "Varduna Purchased", "The purchase for a varduna was denied."};
}

PurchaseEspirit::Terms PurchaseMacDawnhald::terms() const {
  return {&EncryptedData::macdawnhald, "MacDawnhald Purchased", "The purchase for a macdawnhald was denied."};
}

PurchaseEspirit::Terms PurchasePhytophthora::terms() const {
  return {&EncryptedData::phytophthora, "Phytophthora Purchased", "The purchase for a phytophthora was denied."};
}

PurchaseEspirit::Terms PurchaseAndean::terms() const {
  return {&EncryptedData::andean, "Andean Purchased", "The purchase for a andean was denied."};
}

PurchaseEspirit::Terms PurchaseWarba::terms() const {
  return {&EncryptedData::warba, "Warba Purchased", "The purchase for a warba was denied."};
}

void PurchaseEspirit::PurchaseAccepted() {
  // terms() is virtual and yields a pointer to a member, so this line sets the flag of whichever
  // deity the button sells.
  Profile().*terms().unlocked = true;
  SetActive(chooseDeityButton, true);
  // The buy button makes way for the choose button enabled above.
  object().SetActive(false);
  Analytics::Send(terms().analyticsEvent);
}

void PurchaseEspirit::PurchaseDenied() {
  Log::Info(terms().denial);
  StartRoutine(redThenWhite());
  Sounds().PlayDenySound();
}

Routine PurchaseEspirit::redThenWhite() {
  Ref<Text> label = object().GetComponentInChildren<Text>();
  label->SetColor(kDeniedRed);
  // The routine is suspended here; if it is ended during the wait, the line below does not run and
  // OnDisable restores the colour.
  co_await Seconds(kDeniedSeconds);
  label->SetColor(kWhite);
}

// Swiping on to another deity ends the routine, which must not leave the price red.
void PurchaseEspirit::OnDisable() {
  // Tested for null, unlike in the routine, so an object without a text passes through quietly.
  if (Ref<Text> label = object().GetComponentInChildren<Text>()) label->SetColor(kWhite);
}

// The name must be a key both of the price table and of kPurchases. A new deity therefore needs a
// price row, a class with its terms, and an entry here.
Node DeityBuyButton(const std::string& deity, const Ref<GameObject>& chooseDeityButton) {
  static const Dictionary<std::string, PurchaseEspirit& (*)(GameObject&)> kPurchases = {
      {"Espirit", Add<PurchaseEspirit>},         {"Heideniere", Add<PurchaseHeideniere>},
      {"Amyloplast", Add<PurchaseAmyloplast>},   {"Alata", Add<PurchaseAlata>},
      {"MacDawnhald", Add<PurchaseMacDawnhald>}, {"Phytophthora", Add<PurchasePhytophthora>},
      {"Andean", Add<PurchaseAndean>},           {"Warba", Add<PurchaseWarba>},
  };
  return BuyButton(Price::From(LoadToml("data/menu/deity_prices.toml")[deity]))
      .Name("Buy " + deity)
      .Then([add = kPurchases.at(deity), &chooseDeityButton](Widget& button) {
        // The caller's reference is captured, not copied, so it must still exist when the button
        // is built.
        add(button.object()).chooseDeityButton = chooseDeityButton;
      });
}

}  // namespace Kolvane
