#include "notifications/api/notify.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

const Register<Step> kTree({"tree", "NAME", [](Driver&, const std::string& name) { StartTree(name); }});

}  // namespace
}  // namespace Kolvane
