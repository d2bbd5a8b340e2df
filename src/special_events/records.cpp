/*
 * Lists the fields under which the event and wanderer records are serialized, and adds small
 * queries over the lists they hold. A derived record names its base next to its own fields. The
 * queries search or sum the lists afresh on each call, so there is no cached result to keep in
 * step.
 */
#include "platform/base/format.h"
#include "platform/serialization/field_list.h"
#include "special_events/api/special_event_data.h"
#include "special_events/api/wanderer_data.h"

namespace Kolvane {

KOLVANE_FIELDS(SpecialEventData, "Kolvane.SpecialEvents.SpecialEventData", SEventType, EventStarted, EventEnded)
KOLVANE_SUBCLASS_FIELDS(VolcanoEventData, SpecialEventData, "Kolvane.SpecialEvents.VolcanoEventData", DecisionForWar,
                        TimeLeft)
KOLVANE_SUBCLASS_FIELDS(MagnaEventData, SpecialEventData, "Kolvane.SpecialEvents.MagnaEventData", choseYes, PROFactions,
                        CONFactions, proPoints, conPoints, timeLeft)
KOLVANE_SUBCLASS_FIELDS(RevengeRussetData, SpecialEventData, "Kolvane.SpecialEvents.RevengeRussetData",
                        subjugationProgress, subjugationEnabled, extraSacrificeGained)
KOLVANE_SUBCLASS(BlightFactionEventData, SpecialEventData, "Kolvane.SpecialEvents.BlightFactionEventData")
KOLVANE_SUBCLASS_FIELDS(BlightCureEventData, SpecialEventData, "Kolvane.SpecialEvents.BlightCureEventData",
                        donatedResearchPoints)

KOLVANE_FIELDS(WandererBaseData, "Kolvane.Wanderers.WandererBaseData", n, c, playerGreeted)
KOLVANE_SUBCLASS_FIELDS(BlightWandererData, WandererBaseData, "Kolvane.Blight.Doctors.BlightWandererData", doctorID,
                        eventChainStarted, tilesMovedSinceLastDestinationReached, homeProvince, lastVisits)
KOLVANE_FIELDS(DaveOfferSaved, "Kolvane.Wanderers.Dave.DaveOfferSaved", offerID, maximumLifetime, currentLifetime,
               purchased)
KOLVANE_SUBCLASS_FIELDS(DaveWandererData, WandererBaseData, "Kolvane.Wanderers.Dave.DaveWandererData", savedDaveOffers,
                        daysWithoutMeeting)
KOLVANE_FIELDS(WandererData, "WandererData", blightWandererList, daveWandererList)

int BlightCureEventData::TotalDonationPoints() const {
  // An empty list gives 0.
  int total = 0;
  for (const FactionData::FactionToInt& account : donatedResearchPoints) total += account.value;
  return total;
}

// Returns a reference into the list, so a caller can change the balance in place, as the cure menu
// does with ++Account(Factions::Russet). A missing account is an error and isn't opened on the
// fly.
int& BlightCureEventData::Account(Factions faction) {
  for (FactionData::FactionToInt& account : donatedResearchPoints) {
    if (account.faction == faction) return account.value;
  }
  throw KeyNotFoundError(Format("The {0} faction has no account in the cure project.", faction));
}

std::string WandererBaseData::ClassLogableInfo() const {
  return Format("n: {0}, c: {1}, playerGreeted: {2}", n, c, playerGreeted);
}

std::string BlightWandererData::ClassLogableInfo() const {
  // The space at the end of this format separates it from the base's text.
  return Format("doctorID: {0}, eventChainStarted: {1} ", doctorID, eventChainStarted) +
         WandererBaseData::ClassLogableInfo();
}

// The first entry with the given ID decides, so a second one with the same ID would be ignored.
bool DaveWandererData::EventPurchased(std::string_view offerID) const {
  for (const DaveOfferSaved& offer : savedDaveOffers) {
    if (offer.offerID == offerID) return offer.purchased;
  }
  // An ID that isn't in the list counts as purchased, so false means that the offer is saved and
  // still unsold.
  return true;
}

}  // namespace Kolvane
