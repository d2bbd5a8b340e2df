#pragma once

#include "ai/diplomacy/diplomacy_action.h"

namespace Kolvane {

// Potatoes for goodwill. Only one gift in ten days lowers a faction's saltiness.
class SendGiftDAction final : public IDiplomacyAction {
 public:
  static constexpr int GIFT_SLIDER_MAX = 5000;
  static constexpr int GIFT_SLIDER_INCREMENT_VALUE = 250;
  static constexpr int SALT_REDUCTION_PER_INCREMENT = 1;
  static constexpr int DAYS_UNTIL_GIFT_REFRESH = 10;
  static constexpr int SliderIncrementMax = GIFT_SLIDER_MAX / GIFT_SLIDER_INCREMENT_VALUE;

  // Sets the size of the next gift.
  static void ChangeSlider(int steps);
  static inline int GiftAmount = 0;
  static inline int SaltDecreaseAmount = 0;

  SendGiftDAction();
  DiplomacyActions Action() const override { return DiplomacyActions::SendGift; }
  bool ActionAvailable(Factions faction) const override;
  void DoActionEffect(Factions faction) override;
};

// Reveals the land that a faction holds now.
class PurchaseMapsDAction final : public IDiplomacyAction {
 public:
  static constexpr int MAPS_COST = 800;

  DiplomacyActions Action() const override { return DiplomacyActions::PurchaseMaps; }
  bool ActionAvailable(Factions faction) const override;
  void DoActionEffect(Factions faction) override;
};

class NegotiateTruceDAction final : public IDiplomacyAction {
 public:
  static constexpr int TRUCE_DAYS = 10;

  static bool FactionAllowsTruce(Factions faction);
  static int TruceTributeRequirement(Factions faction);

  DiplomacyActions Action() const override { return DiplomacyActions::NegotiateTruce; }
  bool ActionAvailable(Factions faction) const override;
  void DoActionEffect(Factions faction) override;
};

// The one way to a truce with the rival, once in a campaign and at a ruinous price.
class AdmitInferiorityDAction final : public IDiplomacyAction {
 public:
  static constexpr int ADMIT_DEFEAT_TRUCE_DAYS = 15;
  static constexpr int RIVAL_TROOP_BOOST = 75;
  static constexpr int RIVAL_SALTINESS_REDUCTION = 70;
  static constexpr int HAPPINESS_REDUCTION = 40;

  DiplomacyActions Action() const override { return DiplomacyActions::AdmitInferiority; }
  bool ActionAvailable(Factions faction) const override;
  void DoActionEffect(Factions faction) override;
};

class InsultDAction final : public IDiplomacyAction {
 public:
  static constexpr int HAPPINESS_GAIN_FROM_INSULT = 8;
  static constexpr int SALT_GAIN_FROM_INSULT = 10;
  static constexpr int DAYS_UNTIL_INSULTS_WORK_AGAIN = 5;

  InsultDAction();
  DiplomacyActions Action() const override { return DiplomacyActions::Insult; }
  bool ActionAvailable(Factions faction) const override;
  void DoActionEffect(Factions faction) override;
};

}  // namespace Kolvane
