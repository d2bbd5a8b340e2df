#include "notifications/api/notify.h"
#include "playtest/popups.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

const Register<Step> kTree({"tree", "NAME", [](Driver&, const std::string& name) { StartTree(name); }});
// Whatever the day has brought: notifications and dialogues, each with its last option.
const Register<Step> kAnswer({"answer", "", [](Driver& game, const std::string&) { AnswerPopups(game); }});

}  // namespace
}  // namespace Kolvane
