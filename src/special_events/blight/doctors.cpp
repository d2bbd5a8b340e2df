/*
 * Loads the blight doctors from their data file, places them on the map and walks them from city
 * to city. LoadDoctorTemplates pairs each personality with its callbacks, and the container hands
 * these templates to the system that it creates. A saved record holds a doctor's ID, and
 * BuildWanderer uses it to find his template again. The AI moves the doctors on a fixed beat,
 * while a tap on one opens a dialogue whose replies come from his callbacks.
 */
#include "special_events/blight/doctors.h"

#include <algorithm>
#include <cstdlib>

#include "core/api/audio_helper.h"
#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "notifications/api/dialogue.h"
#include "platform/base/random.h"
#include "platform/data/data_value.h"
#include "special_events/blight/doctor_callbacks.h"
#include "special_events/ui/wanderer_figure.h"
#include "special_events/wanderers/wanderer_system_base.h"

namespace Kolvane {
namespace {

constexpr int kIdealistID = 1;  // he always comes, since only he can start the cure
constexpr int kPlaceDraws = 500;
constexpr int kSecondsPerStep = 25;
constexpr int kMovesBeforeGivingUp = 40;

// Both coordinates may differ by at most 1, and the same tile counts too: (3, 4) is in range of
// (4, 5) but not of (5, 4).
bool IsWithinRange(const ICoordinate& a, const ICoordinate& b) {
  return std::abs(a.returnC() - b.returnC()) <= 1 && std::abs(a.returnN() - b.returnN()) <= 1;
}

// Each doctor walks toward a city, and picks another when he stands beside it.
class BlightWandererAI final : public WandererBaseAI {
 public:
  void CreateDecisionAI() override {
    StartCheck<GenericSecondCheck>(
        "Blight Wanderer AI", [this] { Decide(); },
        [this] { return wanderer_ ? wanderer_->record->ClassLogableInfo() : ""; });
  }

 private:
  void Decide() {
    AIDecisionStart.Emit();
    // True at seconds 1, 26, 51 and so on, while the two signals go out at every check. The loop
    // runs over a copy of the list, so a change to the list during a walk can't upset it.
    if (DataReference::Sec() % kSecondsPerStep == 1) {
      for (const Ref<BlightDoctorWanderer>& doctor : std::vector(GetSystem<IBlightDoctorSystem>().WandererList()))
        Walk(*doctor);
    }
    AIDecisionFinished.Emit();
  }

  void Walk(BlightDoctorWanderer& doctor) {
    wanderer_ = doctor;
    BlightWandererData& data = doctor.Data();
    const Hex_Info& here = *doctor.CurrentLocation;
    // Newest first, at a constant length: standing on D turns A, B, C into D, A, B.
    data.lastVisits.insert(data.lastVisits.begin(), Extension_Methods::ReturnHexCoordinateForm(here));
    data.lastVisits.pop_back();
    // The missing home is tested first, since the last test dereferences it. Cities are avoided on
    // the way, so standing beside one counts as arrival; the move limit frees a doctor who can't
    // get there.
    if (!data.homeProvince || data.tilesMovedSinceLastDestinationReached >= kMovesBeforeGivingUp ||
        IsWithinRange(here, *data.homeProvince)) {
      ChooseHome(data);
    }
    // With no land around him the doctor stays put, and the move is not counted.
    if (Extension_Methods::FindSurroundingLand(here).empty()) return;
    doctor.MoveToLocation(doctor.ClosestToTarget(*data.homeProvince, /*avoidCities=*/true, data.lastVisits));
    ++data.tilesMovedSinceLastDestinationReached;
  }

  void ChooseHome(BlightWandererData& data) {
    if (cityList_.empty()) cityList_ = CitiesAndCapital();
    data.homeProvince = Extension_Methods::ReturnHexCoordinateForm(*Random::Pick(cityList_));
    data.tilesMovedSinceLastDestinationReached = 0;
  }

  ProvinceList cityList_;
  Ref<BlightDoctorWanderer> wanderer_;  // the one handled last, for the log
};

// Inland provinces, so that a doctor can set out in any direction.
ProvinceList DrawPlaces(int amount) {
  ProvinceList places;
  // The cap on draws ends the search on a map with few fitting provinces, so the list can come
  // back short or empty; CreateRandomDoctors allows for that.
  for (int draw = 0; draw < kPlaceDraws && Count(places) <= amount; ++draw) {
    const Ref<Hex_Info> place = GetSystem<IMapList>().RandomObjHex();
    if (place->city() || place->monument() || Contains(places, place)) continue;
    if (Count(Extension_Methods::FindSurroundingLand(*place)) == HexGrid::kDirections) places.push_back(place);
  }
  return places;
}

class BlightDoctorSystem final
    : public WandererSystemBase<IBlightDoctorSystem, BlightWandererData, BlightWandererAI, BlightDoctorWanderer> {
 public:
  explicit BlightDoctorSystem(std::vector<DoctorTemplate> templates) : templates_(std::move(templates)) {}

  void CreateRandomDoctors(int amount) override {
    if (amount <= 0) return;
    const ProvinceList places = DrawPlaces(amount);
    std::vector<int> kinds;
    for (int kind = kIdealistID + 1; kind <= Count(templates_); ++kind) kinds.push_back(kind);
    Extension_Methods::Shuffle(kinds);
    // Put in front after the shuffle, so the idealist is made whenever there is a place for one
    // doctor. With five templates and an amount of 3, the order 1, 4, 2, 5, 3 yields doctors 1, 4
    // and 2; no kind comes twice.
    kinds.insert(kinds.begin(), kIdealistID);
    for (int i = 0; i < std::min({amount, Count(places), Count(kinds)}); ++i) {
      CreateWanderer(MakeShared<BlightWandererData>(places[i]->n(), places[i]->c(), kinds[i]));
    }
  }

  void OnHexInfoOptionClicked(Hex_Info&, BlightDoctorWanderer& doctor) override {
    if (!doctor.blightDoctorPersonality()) return Sounds().PlayDenySound();
    const WandererVisit visit = doctor.Visit();
    WandererReplies replies;
    if (doctor.callbacks)
      replies = doctor.callbacks->CommunicationResponseInstructions(visit, WandererCallbacks::GENERIC_GREETING_COM_KEY);
    DoctorSays(visit, Random::Pick(doctor.blightDoctorPersonality()->randomizedLines), replies);
  }

 private:
  std::vector<Shared<BlightWandererData>>& SavedRecords() const override {
    return GetData<WandererData>().blightWandererList;
  }

  // Gives nullptr when no template has the record's ID.
  Ref<BlightDoctorWanderer> BuildWanderer(const BlightWandererData& data, Hex_Info& location) override {
    for (const auto& [personality, callbacks] : templates_) {
      if (personality->doctorID != data.doctorID) continue;
      return PlaceWanderer<BlightDoctorWanderer>(location, personality->communicationID, personality, callbacks);
    }
    return nullptr;
  }

  std::vector<DoctorTemplate> templates_;
};

Shared<BlightDoctorPersonality> ReadPersonality(const DataValue& row) {
  const auto doctor = MakeShared<BlightDoctorPersonality>();
  doctor->doctorID = row["id"].Int();
  doctor->wandererName = row["name"].Text();
  doctor->communicationID = row["figure"].Text();
  doctor->initialGreeting = row["greeting"].Text();
  doctor->randomizedLines = row["lines"].Texts();
  doctor->eventChainStartLine = row["pitch"].Text("");
  doctor->eventChain = row["tree"].Text("");
  for (const DataValue& pair : row["talk"].Items()) {
    pair.AllowOnly({"question", "answer"});
    doctor->randomQuestions.push_back({pair["question"].Text(), pair["answer"].Text()});
  }
  // Checked at loading because Random::Pick later draws from both lists, for the opening line and
  // for the question.
  if (doctor->randomizedLines.empty() || doctor->randomQuestions.empty())
    row.Fail("a doctor needs lines and small talk");
  return doctor;
}

}  // namespace

std::vector<DoctorTemplate> LoadDoctorTemplates() {
  std::vector<DoctorTemplate> templates;
  for (const DataValue& row : LoadToml("data/wanderers/doctors.toml")["doctor"].Items()) {
    row.AllowOnly({"id", "character", "name", "figure", "greeting", "lines", "pitch", "tree", "talk"});
    // The first row must have ID 1, the second 2. CreateRandomDoctors relies on this when it
    // counts the kinds up to the number of templates.
    if (row["id"].Int() != Count(templates) + 1) row["id"].Fail("the ids must count up from 1");
    templates.push_back({ReadPersonality(row), CallbacksOf(row["character"].Enum<DoctorCharacter>())});
  }
  return templates;
}

bool BlightDoctorWanderer::Interactable() const { return CurrentLocation->IsPlayers(); }

void BlightDoctorWanderer::LocalFirstMeetingCallback() {
  DoctorSays(Visit(), personality->initialGreeting);
  WandererComponent::LocalFirstMeetingCallback();
}

// The system gets its own copy of the list, so doctorTemplates must be filled before this runs.
Shared<IBlightDoctorSystem> BlightDoctorSystemContainer::CreateNewSystem() {
  return MakeShared<BlightDoctorSystem>(doctorTemplates);
}

}  // namespace Kolvane
