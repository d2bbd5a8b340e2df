/*
 * Checks the content of the capital: that visitors have offers, that endings have their texts, and
 * that deities, victories and the clay pot have their pictures. Most of it is read straight from
 * the data, but the pot's pictures come from a component in the scene of a started campaign.
 */
#include "capital/api/deity_class.h"
#include "capital/api/victory.h"
#include "capital/clay_pot_system.h"
#include "capital/visitor_exchange.h"
#include "platform/base/log.h"
#include "platform/data/data_value.h"
#include "platform/scene/scenes.h"
#include "playtest/campaign.h"
#include "playtest/content.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

void CheckVisitors(Driver&) {
  const std::vector<VisitorExchange> exchanges = LoadVisitorExchanges();
  for (const VisitorType type : EnumValues<VisitorType>()) {
    const bool hasOffer = std::ranges::find(exchanges, type, &VisitorExchange::TypeOfVisitor) != exchanges.end();
    // The Special visitor is the one type that may lack an exchange.
    if (!hasOffer && type != VisitorType::Special) Log::Error("The {0} visitor has nothing to offer.", type);
  }
}

template <class Types>
void CheckStories(std::string_view outcome) {
  for (const Types type : EnumValues<Types>()) {
    // The story is found by the enumerator's name under "defeat" or "victory", so a new type needs
    // an entry with exactly its name.
    const DataValue story = LoadToml("data/endings.toml")[outcome][EnumName(type)];
    if (story["title"].Text().empty() || story["narration"].Text().empty()) story.Fail("a text is empty");
  }
}

void CheckEndings(Driver&) {
  CheckStories<DefeatTypes>("defeat");
  CheckStories<WinTypes>("victory");
  // Only victories are checked for a picture; defeats need just their texts.
  for (const WinTypes type : EnumValues<WinTypes>()) CheckPicture("endings/" + EnumName(type), "the victory page");
}

void CheckPictures(Driver& game) {
  for (const Deities deity : EnumValues<Deities>()) {
    CheckPicture(Format("deities/{0}", ToInt(deity)), NameOfDeity(deity));
    CheckPicture(Format("deities/symbols/{0}", ToInt(deity)), NameOfDeity(deity));
  }
  // The component is looked up only once the campaign has started, and it is dereferenced without
  // a test, so it must be in that scene.
  StartCampaign(game);
  const ClayPotSystemContainer& pot = *Scenes::FindComponent<ClayPotSystemContainer>();
  // The two single images are wrapped in a vector because the elements of a braced list must share
  // one type.
  for (const auto& pictures :
       {pot.lamiiadGrowthStages, pot.blightedGrowthStages, std::vector{pot.lamiiadImage, pot.blightedSwordImage}}) {
    for (const std::string& picture : pictures) CheckPicture(picture, "the clay pot");
  }
}

const Register<ContentCheck> kVisitors({"capital-visitors", CheckVisitors});
const Register<ContentCheck> kEndings({"capital-endings", CheckEndings});
const Register<ContentCheck> kPictures({"capital-pictures", CheckPictures});

}  // namespace
}  // namespace Kolvane
