/*
 * Adds the script steps that start an assassination attempt and bring a visitor; each parses its
 * one argument and calls the capital's system, without running a frame itself.
 */
#include "capital/api/assassination.h"
#include "capital/api/visitors.h"
#include "platform/base/numbers.h"
#include "playtest/registry.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

void SendAssassin(Driver&, const std::string& taps) {
  GetSystem<IManageAssassinationAttempt>().AssassinationAttempt(ParseInt(taps));
}

void SendVisitor(Driver&, const std::string& type) {
  GetSystem<IManageVisitors>().SpawnVisitorFromType(ParseEnum<VisitorType>(type));
}

const Register<Step> kAssassin({"assassin", "TAPS", SendAssassin});
const Register<Step> kVisitor({"visitor", "TYPE", SendVisitor});

}  // namespace
}  // namespace Kolvane
