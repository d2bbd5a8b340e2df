#pragma once

#include <vector>

#include "factions/api/faction_data.h"
#include "platform/base/enums.h"
#include "platform/serialization/record.h"

// The saved records of the five special events. NotificationSaveData holds one of each.

namespace Kolvane {

KOLVANE_ENUM(SpecialEventTypes, VolcanicCrusade, MagnaKartoffel, RussetRevenge, BlightFaction, BlightCure);

struct SpecialEventData {
  SpecialEventData() = default;
  explicit SpecialEventData(SpecialEventTypes eventType) : SEventType(eventType) {}
  virtual ~SpecialEventData() = default;

  SpecialEventTypes SEventType = SpecialEventTypes::VolcanicCrusade;
  bool EventStarted = false;
  bool EventEnded = false;

  void ListFields(FieldList& fields);
};

KOLVANE_ENUM(CrusadeKind, Wisdom, Holy, Supremacy);

struct VolcanoEventData : SpecialEventData {
  VolcanoEventData() : SpecialEventData(SpecialEventTypes::VolcanicCrusade) {}

  int DecisionForWar = 0;  // a CrusadeKind
  int TimeLeft = 0;

  CrusadeKind Kind() const { return CrusadeKind{DecisionForWar}; }
  void ListFields(FieldList& fields);
};

struct MagnaEventData : SpecialEventData {
  MagnaEventData() : SpecialEventData(SpecialEventTypes::MagnaKartoffel) {}

  bool choseYes = false;  // the player sides with PRO
  std::vector<Factions> PROFactions;
  std::vector<Factions> CONFactions;
  int proPoints = 0;
  int conPoints = 0;
  int timeLeft = 600;

  void ListFields(FieldList& fields);
};

// Both lists are indexed by faction, Red to Fingerling.
struct RevengeRussetData : SpecialEventData {
  RevengeRussetData() : SpecialEventData(SpecialEventTypes::RussetRevenge) {}

  std::vector<int> subjugationProgress = std::vector<int>(6, 0);  // 100 is fully subjugated
  std::vector<bool> subjugationEnabled = std::vector<bool>(6, false);
  int extraSacrificeGained = 0;

  void ListFields(FieldList& fields);
};

struct BlightFactionEventData : SpecialEventData {
  BlightFactionEventData() : SpecialEventData(SpecialEventTypes::BlightFaction) {}
};

struct BlightCureEventData : SpecialEventData {
  BlightCureEventData() : SpecialEventData(SpecialEventTypes::BlightCure) {}

  std::vector<FactionData::FactionToInt> donatedResearchPoints;

  int TotalDonationPoints() const;
  // A faction's donated points. Throws before the project has started.
  int& Account(Factions faction);
  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
