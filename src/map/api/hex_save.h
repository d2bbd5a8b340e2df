#pragma once

#include <string>
#include <vector>

#include "core/api/modifier.h"
#include "factions/api/factions.h"
#include "military/api/army.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// One province in the campaign save. Its Hex_Info holds this very object, so nothing is copied before saving.
struct Hex_Save {
  int c = 0;
  int n = 0;
  Factions occupation = Factions::Red;  // who holds it
  Factions loyalty = Factions::Red;     // whose people live there
  int biome = 0;
  int building = 0;
  std::string nameText;
  float development = 0;
  bool knownOnMap = false;
  bool city = false;
  bool chopped = false;
  double blightProgress = 0;  // infected from 100
  double blightAdditionalModifier = 0;
  Shared<ArmyClass> army = MakeShared<ArmyClass>(Factions::NoFaction);
  bool construction = false;
  bool champion = false;
  bool beingSpied = false;
  bool beingAttacked = false;
  bool exploitingDevelopment = false;
  bool removingBlight = false;
  bool arid = false;
  bool arctic = false;
  bool mountainous = false;
  bool river = false;
  bool capital = false;
  bool monument = false;
  std::vector<Shared<Modifier_Class>> modifierList;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
