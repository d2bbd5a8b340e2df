#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/api/mode_information.h"
#include "menu/api/skill_type.h"
#include "platform/base/dictionary.h"
#include "platform/base/signal.h"

namespace Kolvane {

struct SavedGame;

KOLVANE_ENUM(PremiumItemTypes, Hat, Body, Weapon, Animation, Theme);

// Names a payment, so that a profile that holds it is never paid it again, wherever the payment was kept meanwhile.
struct PaymentKey {
  std::string name;
  // The prize of the campaign that `name` names: the profile lists it with the campaigns it has been paid for.
  bool campaign = false;

  static PaymentKey ForCampaign(std::string campaign) { return {std::move(campaign), true}; }
  // A name that no other payment has, on this machine or any other, whatever files could not be read when it was made:
  // for a purchase, say.
  static PaymentKey Fresh(std::string_view what);

  bool operator==(const PaymentKey&) const = default;
  void ListFields(FieldList& fields);
};

// The player's profile: what outlives campaigns. It has no rules; prices and caps belong to its callers.
struct EncryptedData {
  struct PremiumCustomizationItem {
    PremiumItemTypes itemType = PremiumItemTypes::Hat;
    std::string itemID;

    bool operator==(const PremiumCustomizationItem&) const = default;
    void ListFields(FieldList& fields);
  };

  struct SkillsProgress {
    int skillLevel = 0;
    SkillType skillType = SkillType::NO_SKILL;

    void ListFields(FieldList& fields);
  };

  struct IncidentStatus {
    IncidentType incidentName = IncidentType::RevengeOfCruelRussets;
    bool unlocked = false;

    void ListFields(FieldList& fields);
  };

  struct GreatestVictoryPoints {
    Difficulty difficulty = Difficulty::Easy;
    GameModes gameMode = GameModes::Standard;
    int score = 0;

    void ListFields(FieldList& fields);
  };

  // Absent until first used, and then the same as an empty one.
  template <class T>
  using List = std::optional<std::vector<T>>;

  // Adds it even when it is already owned.
  void AddOwnedCustomizationItem(PremiumCustomizationItem item);
  bool ContainsCustomizationItem(PremiumItemTypes itemType, std::string_view itemID);
  void ClearCustomizations();
  // Has all five kinds, and counts duplicates.
  Dictionary<PremiumItemTypes, int> OwnedItemCount();
  std::vector<PremiumCustomizationItem> FetchListOfOwnedItems();

  void AddSkillLevel(SkillType skillType);
  int SkillLevel(SkillType skillType);
  Dictionary<SkillType, int> AllSkillLevels();
  void ClearSkills();
  int SkillCount();
  int TotalSkillLevelNumber();

  bool IncidentIsUnlocked(IncidentType incident);
  void SetIncidentStatus(IncidentType incident, bool unlocked);
  // Every incident that has a status: the game only ever stores unlocked ones.
  std::vector<IncidentType> GetUnlockedIncidents();
  void RemoveAllIncidents();

  // Asking for a pair that has no row stores one with 0.
  int GetGreatestVictoryPoint(Difficulty difficulty, GameModes gameMode);
  // Keeps the higher of the stored score and this one.
  void SetGreatestVictoryPoint(Difficulty difficulty, GameModes gameMode, int score);

  // The campaigns whose prize the profile has had, by the name that their saves carry.
  bool WasPaidFor(std::string_view campaign);
  void NotePaidFor(std::string campaign);
  // Whether the profile has had the payment, and noting that it has. Each is noted once.
  bool Holds(const PaymentKey& key);
  void NoteHeld(const PaymentKey& key);

  void ListFields(FieldList& fields);

  int prestige = 0;
  int goldChips = 0;
  int gemDust = 0;

  // The deities that have been unlocked. Kennebec and Dejima always are.
  bool espirit = false;
  bool heideniere = false;
  bool amyloplast = false;
  bool lamiid = false;
  bool alata = false;
  bool macdawnhald = false;
  bool phytophthora = false;
  bool andean = false;
  bool warba = false;

  List<PremiumCustomizationItem> OwnedCustomizationItems;
  List<SkillsProgress> SkillsUnlocked;
  List<IncidentStatus> IncidentsUnlocked;
  // What the next loot box of each level holds, once drawn.
  List<PremiumCustomizationItem> commonLootboxSave;
  List<PremiumCustomizationItem> rareLootboxSave;
  List<PremiumCustomizationItem> legendaryLootboxSave;
  List<Shared<GreatestVictoryPoints>> greatestVictoryPoints;
  List<std::string> paidCampaigns;
  // The names of the other payments that the profile has had: daily rewards, tournaments' rewards, purchases.
  List<std::string> paidPayments;
  // Counted at each write by an earlier build, which left whole profiles in the preferences: read only to take up such
  // a profile (`kPaidProfileKey`).
  int timesKept = 0;
};

using PremiumCustomizationItem = EncryptedData::PremiumCustomizationItem;

// The preference that holds the time of the last cloud load or write, in kDateTimeLayout.
inline constexpr const char* kLastCloudSaveKey = "lastCloudSave";

// Holds the profile, writes it on pause, quit and loss of focus, and copies it to or from the cloud when asked.
class IHandleEncryptedData : public IControllerService {
 public:
  // A cloud load replaces the profile: ask each time and keep no pointer.
  virtual EncryptedData& GetData() = 0;
  // Absent until the cloud saved game has been opened.
  virtual Shared<SavedGame> localCloudGame() const = 0;

  // The profile in play is a new one, standing in for the player's own, whose file is there but could not be read:
  // it is never written, and a payment into it waits in the preferences for the file.
  virtual bool StandsIn() const = 0;

  // These throw a `FileError`, and then leave the old file as it was.
  virtual void WriteData(const EncryptedData& data) = 0;
  virtual void WriteData() = 0;
  // Keeps what the profile was paid since it was last kept, under the key, and notes the key in it: see `KeepPayment`.
  virtual void Keep(const PaymentKey& key) = 0;

  // The cloud saved game was opened, or its profile was adopted.
  virtual Signal<>& OnCloudDataLoadedRefresh() = 0;
  // An open, load or write came to nothing, for a reason that can be shown to the player.
  virtual Signal<const std::string&>& OnCloudFailure() = 0;

  // Their answers come in a later frame.
  virtual void CloudOpenData() = 0;
  virtual void CloudLoadData() = 0;
  virtual void CloudWriteData(bool OpenAfterSuccessfulWrite) = 0;
};

inline EncryptedData& Profile() { return GetController<IHandleEncryptedData>().GetData(); }

// The preference that names the campaign whose outcome waits for its award, beside "campaign_outcome".
inline constexpr const char* kOutcomeCampaignKey = "outcome_campaign";

// Keeps a payment made to the profile together with the preferences that record it (a reward claimed, an outcome
// cleared), and a purchase's price together with what it bought. What the profile was paid since it was last kept goes
// under the key into the payments due, in the same write of the preferences as its record; then encr.fry is written,
// holding the key, and the payment leaves the payments due. A launch pays each payment due that the profile lacks into
// it, so that a kill at any instant, or a file that could not be read for a while, leaves the payment made once, or not
// yet and still owed. While encr.fry cannot be read the payment waits in the payments due; while the preferences
// cannot, it goes into encr.fry alone. Call it once the payment and its record are both in memory. A failure is only
// logged: the payment stays in memory, and must not be made a second time. Tells whether it was kept.
bool KeepPayment(const PaymentKey& key);
// Why a payment cannot be taken now, in words for the player, or nothing when it can. Nothing can be bought while the
// profile stands in for its unread file; a reward claimed has its claim kept in the preferences too, so it waits for
// both files. Refuse before anything is taken.
std::optional<std::string> WhyPurchasesWait();
std::optional<std::string> WhyClaimsWait();
// Whether the campaign's prize has been paid: into the profile in play, or into a payment that its file has yet to
// take up.
bool CampaignWasPaid(std::string_view campaign);

}  // namespace Kolvane
