#pragma once

#include <string>

#include "playtest/driver.h"
#include "playtest/registry.h"

namespace Kolvane {

// One check of `playtest content`; each folder's are in content/:
//   const Register<ContentCheck> kOffers({"menu-offers", CheckOffers});
// It reports each mistake with Log::Error, or by throwing. It has a process of its own, with a game not yet launched.
struct ContentCheck {
  std::string name;  // beginning with its folder's
  void (*run)(Driver& game);
};

// These log an error that names the user when there is no such picture or audio clip.
void CheckPicture(const std::string& picture, const std::string& user);
void CheckClip(const std::string& clip, const std::string& user);

}  // namespace Kolvane
