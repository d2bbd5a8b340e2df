/*
 * Keeps the top bar's texts in step with the game's data in two ways. Counters derived from
 * UpdateStringText compare the data with the last value on each frame and write just on a change.
 * The clock and the coming sacrifice are written by checks that run on the second or minute signal
 * and end themselves once their text is gone. The remaining components set the deity's symbol,
 * watch for a siege and wait for a value from the cloud.
 */
#include "capital/ui/counters.h"

#include "ai/api/intatergence_data.h"
#include "capital/api/sacrifice.h"
#include "capital/deities.h"
#include "construction/api/building_data.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/extension_methods.h"
#include "core/api/service_handler.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "online/api/cloud_keys.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/ui/image.h"

namespace Kolvane {
namespace {

constexpr Color kFewPotatoes = Color::FromBytes(230, 0, 0);

// Writes a text now and at each of the clock's signals, for as long as the text exists.
template <class Check>
class TextRefresh : public Check {
 public:
  explicit TextRefresh(Ref<Text> text) : text_(text) {}
  // The check can outlive the text, so the reference is tested at each signal, and a lost text
  // ends the check.
  void DoCheck() final { text_ ? text_->SetText(CurrentText()) : this->Stop(); }

 private:
  virtual std::string CurrentText() const = 0;
  Ref<Text> text_;
};

// The sacrifice is taken once the day has turned, so tomorrow's rise is counted in.
class EachSecondSacrificeUpdate final : public TextRefresh<SecondCheck> {
 public:
  using TextRefresh::TextRefresh;

 private:
  std::string CurrentText() const override {
    return Format("-{0}", GetSystem<ISacrifice>().PotatoSacrifice() + kDailySacrificeRise);
  }
};

class UpdateDayDisplay final : public TextRefresh<MinuteCheck> {
 public:
  using TextRefresh::TextRefresh;

 private:
  std::string CurrentText() const override { return ToText(GetSystem<IDayPassSystem>().Day()); }
};

class UpdateTimeDisplay final : public TextRefresh<SecondCheck> {
 public:
  using TextRefresh::TextRefresh;

 private:
  std::string CurrentText() const override {
    return Extension_Methods::timeDescription(GetSystem<IDayPassSystem>().Sec());
  }
};

}  // namespace

void UpdateStringText::OnStart() {
  // Found before the first WriteToText(), because an override of OnChanged() may already colour
  // the text.
  objectText = object().GetComponent<Text>();
  objectText->SetText(WriteToText());
}

void UpdateStringText::OnFrame() {
  // Setting a text is left out on the frames where nothing has changed.
  if (!PreviousValueIsEqual()) objectText->SetText(WriteToText());
}

std::string UpdateCountText::WriteToText() {
  // Remembered as it is read, so the comparison on the next frame is with what is shown.
  previous_ = Read();
  OnChanged(previous_.value);
  // With a total it reads "3/5", and without one just "3".
  return previous_.total ? Format("{0}/{1}", previous_.value, *previous_.total) : ToText(previous_.value);
}

UpdateCountText::Reading UpdateBuilderText::Read() const {
  return {GetData<BuildingData>().ShownBuilders(), GetData<BuildingData>().buildersTotal};
}

// Compares one number, as the text is made from that number alone.
bool UpdateDevelopmentText::PreviousValueIsEqual() const {
  return GetData<BuildingData>().FreeDevelopmentLeft() == previousFreeDev;
}

std::string UpdateDevelopmentText::WriteToText() {
  // Stored first, so that the text and the later comparison use the same value.
  previousFreeDev = GetData<BuildingData>().FreeDevelopmentLeft();
  return DevelopmentText(previousFreeDev);
}

UpdateCountText::Reading UpdatePlayerHealthText::Read() const { return {GetData<WorldData>().playerHealth}; }

UpdateCountText::Reading UpdateSpyText::Read() const {
  return {GetData<IntatergenceData>().spyTatoCount, GetData<IntatergenceData>().spyTatoMax};
}

UpdateCountText::Reading UpdateHappinessText::Read() const { return {DataReference::Happiness()}; }

void UpdateHappinessText::OnChanged(int happiness) {
  // The bounds belong to the lower range: 76 gives the first picture, 75 the second, 50 the third
  // and 25 the last.
  happyImage->SetPicture(happySprites[happiness > 75 ? 0 : happiness > 50 ? 1 : happiness > 25 ? 2 : 3]);
}

UpdateCountText::Reading UpdatePotatoText::Read() const { return {DataReference::PlayerPotatoCount()}; }

void UpdatePotatoText::OnChanged(int potatoes) {
  // Warns while the player can pay for no more than two sacrifices: at 40 potatoes each, a count
  // of 80 is red and 81 is not.
  if (potatoes <= 2 * GetSystem<ISacrifice>().PotatoSacrifice()) {
    // The warning colour has no green, which is how the branch below knows that white has to be
    // restored.
    objectText->SetColor(kFewPotatoes);
  } else if (objectText->color().g != 1) {
    objectText->SetColor(kWhite);
  }
  // Runs on the first write as well, so the animator has to be linked before the counter starts.
  potatoChangeAnimator->SetTrigger("Potato Change");
}

void EachSecondUpdateSacrifice::OnStart() {
  // Run once by hand, or the text would stay unwritten until the next signal.
  StartCheck<EachSecondSacrificeUpdate>(object().GetComponent<Text>())->DoCheck();
}

void DayTimeUpdateText::OnStart() {
  // Without a service handler there is no day to ask for, and the text is left alone.
  if (ServiceHandler::Instance()) StartCheck<UpdateDayDisplay>(this)->DoCheck();
}

void WorldTimeUpdateText::OnStart() { StartCheck<UpdateTimeDisplay>(this)->DoCheck(); }

void SacrificeIconInitializer::OnStart() {
  // at() throws if the list has no symbol for the deity, where an index would read past the end.
  object().GetComponent<Image>()->SetPicture(deitySymbols.at(ToInt(CampaignDeity())));
}

void CheckForSiege::OnFrame() {
  const IMapList* mapList = FindSystem<IMapList>();
  // The map or its capital may not be there yet; until then the indicator stays as it is.
  if (!mapList || !mapList->CapitalObject()) return;
  SetActive(thingToEnableDisable, mapList->CapitalObject()->beingAttacked());
}

Routine SetTextFromCloudKey::WriteOnArrival() {
  auto arrived = Until([] { return GetController<IControlCloudKeys>().DataRecieved(); });
  // The key is looked up after the data has come, not when the routine starts.
  co_await arrived;
  const std::string value = GetController<IControlCloudKeys>().GetObjectFromKey(cloudKey);
  // Tested after the wait, during which the text may have been destroyed.
  if (text) text->SetText(value);
}

}  // namespace Kolvane
