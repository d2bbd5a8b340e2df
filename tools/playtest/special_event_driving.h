#pragma once

#include <string>
#include <vector>

namespace Kolvane {

// Staging the special events and the wanderers, for tests, scripts and the gallery.

class BlightDoctorWanderer;
class DaveWanderer;
class Hex_Info;

bool IsSpecialEventMenuOpen();

// They have met the player already, so that no dialogue opens.
DaveWanderer& PlaceMerchant(Hex_Info& province, const std::vector<std::string>& offerIDs);
BlightDoctorWanderer& PlaceDoctor(int doctorID, Hex_Info& province);

}  // namespace Kolvane
