/*
 * Registers the points of the tutorials that the gallery can drive the game to. An entry pairs a
 * name and a starting setting with a function that plays up to that point. All but the last come
 * from one helper, which follows the tutorial until given words show.
 */
#include "playtest/gallery.h"
#include "playtest/registry.h"
#include "playtest/tutorial_driving.h"

namespace Kolvane {
namespace {

// The stage that says these words.
GalleryEntry Stage(std::string name, Setting tutorial, std::string words) {
  // The outer lambda copies the words because the entry outlives this call and its parameters.
  return {"tutorial-" + name, tutorial, [words](Driver& game) {
            FollowTutorial(game, [&] { return game.Shows(words); });
            // The words are asked for once more after the following ends, so an entry fails if
            // they are not in view.
            game.Expect(words);
          }};
}

const Register<GalleryEntry> kWelcome(Stage("welcome", StartMainTutorial, "I am Murphy"));
const Register<GalleryEntry> kHarvest(Stage("harvest", StartMainTutorial, "This is our capital"));
const Register<GalleryEntry> kSacrifice(Stage("sacrifice", StartMainTutorial, "The red figure"));
const Register<GalleryEntry> kFarm(Stage("farm", StartMainTutorial, "choose the farm"));
const Register<GalleryEntry> kResearch(Stage("research", StartMainTutorial, "Open Research"));
const Register<GalleryEntry> kTraining(Stage("training", StartMainTutorial, "Train ten infantry"));
const Register<GalleryEntry> kTroops(Stage("troops", StartMainTutorial, "Choose who goes"));
const Register<GalleryEntry> kAssassin(Stage("assassin", StartMainTutorial, "Behind you"));
const Register<GalleryEntry> kSaltiness(Stage("saltiness", StartRivalryTutorial, "Below is their"));
const Register<GalleryEntry> kRivalry(Stage("rivalry", StartRivalryTutorial, "A rival is named once. Each"));
const Register<GalleryEntry> kAlignment(Stage("alignment", StartRivalryTutorial, "And now a friend"));
const Register<GalleryEntry> kSiege(Stage("siege", StartSiegeTutorial, "A city!"));
// Waits for no words, so it is built without the helper and spells out the prefix itself.
const Register<GalleryEntry> kSkip({"tutorial-skip", StartMainTutorial, [](Driver& game) { game.Tap("Skip"); }});

}  // namespace
}  // namespace Kolvane
