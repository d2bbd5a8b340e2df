/*
 * Registers two checks on the wanderers: the merchant's offers and the doctors must have their
 * pictures, the offers must be of use and numerous enough, and a doctor's story must lead to a
 * tree that exists.
 */
#include "notifications/api/decision_graph.h"
#include "platform/base/log.h"
#include "playtest/content.h"
#include "playtest/registry.h"
#include "special_events/blight/doctors.h"
#include "special_events/wanderers/merchant.h"
#include "special_events/wanderers/merchant_shop.h"

namespace Kolvane {
namespace {

void CheckMerchant(Driver&) {
  DavePersonality::Load();
  int anywhere = 0;
  for (const DaveOffer& offer : LoadDaveOffers()) {
    if (!offer.UIRepresentation.empty()) CheckPicture(offer.UIRepresentation, "the offer " + offer.OfferID);
    if (offer.OfferItem == ResourceEnum::Salt || offer.Price == ResourceEnum::Salt)
      Log::Error("The offer {0} trades in salt, which does nothing.", offer.OfferID);
    // Adds 1 for each offer that is neither a new building nor an upgrade, since those two do not
    // suit every province. At least kOffersCarried must be left.
    anywhere += offer.OfferItem != ResourceEnum::New_Building && offer.OfferItem != ResourceEnum::Building_Upgrade;
  }
  if (anywhere < kOffersCarried) Log::Error("Too few offers suit every province: the merchant's stock would shrink.");
}

void CheckDoctors(Driver&) {
  for (const DoctorTemplate& kind : LoadDoctorTemplates()) {
    const BlightDoctorPersonality& doctor = *kind.personality;
    CheckPicture("figure/outfits/" + doctor.communicationID, doctor.wandererName);
    // A doctor may have no story at all, but either the chain or its opening line is enough to
    // require the tree.
    const bool hasStory = !doctor.eventChain.empty() || !doctor.eventChainStartLine.empty();
    if (hasStory && !DecisionTrees::Find(doctor.eventChain))
      Log::Error("{0}: there is no tree \"{1}\".", doctor.wandererName, doctor.eventChain);
  }
}

const Register<ContentCheck> kMerchant({"special-events-merchant", CheckMerchant});
const Register<ContentCheck> kDoctors({"special-events-doctors", CheckDoctors});

}  // namespace
}  // namespace Kolvane
