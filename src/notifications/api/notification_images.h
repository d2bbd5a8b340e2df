/*
 * Lists the pictures that a notification can show and derives each one's path from its enumerator.
 */
#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// The picture at the top of a notification.
KOLVANE_ENUM(NotificationImages, Rivalries, SpyFail, SpySuccess, Welp, Development, NewThinkers, Betrayal, GreatSetback,
             Defeat, Agriculture, Famine, Tribe, WelpExplosion, ReligiousProphecy, Revolt, Merchant, Volcano,
             MagnaKartoffel, RevengeOfTheRussets, TheAnomaly, FingerRebellion, Arguing, RedAndPurpleWar,
             TuberianWedding, ForgottenEye, GreenCivilWar, GreatBlight, Supplies, BlightKing, BlightCure);

// The path follows the enumerator's name, as in "notifications/SpyFail", so renaming one means
// renaming its picture too.
inline std::string NotificationPicture(NotificationImages image) { return "notifications/" + EnumName(image); }

}  // namespace Kolvane
