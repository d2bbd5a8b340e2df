/*
 * Hands checks to the day clock and takes them off it again. A check made of a function does not
 * let a standard exception out: it is caught and logged, and the check stays on the clock.
 */
#include "core/api/checks.h"

#include "platform/base/log.h"

namespace Kolvane {

void SecondCheck::Stop() { GetSystem<IDayPassSystem>().RemoveFromSecondCheckList(*this); }
void MinuteCheck::Stop() { GetSystem<IDayPassSystem>().RemoveFromMinuteCheckList(*this); }

void AddToWorldList(Shared<SecondCheck> check) { GetSystem<IDayPassSystem>().AddToSecCheckList(std::move(check)); }
void AddToWorldList(Shared<Second20Check> check) { GetSystem<IDayPassSystem>().AddTo20SecCheckList(std::move(check)); }
void AddToWorldList(Shared<MinuteCheck> check) { GetSystem<IDayPassSystem>().AddToMinuteCheckList(std::move(check)); }

template <class Kind>
GenericCheck<Kind>::GenericCheck(std::string checkName, std::function<void()> check,
                                 std::function<std::string()> warningInfo)
    : Name(std::move(checkName)), Check(std::move(check)), WarningInfo(std::move(warningInfo)) {}

template <class Kind>
void GenericCheck<Kind>::DoCheck() {
  try {
    Check();
  } catch (const std::exception& error) {
    // WarningInfo is the caller's code and can throw too, so it runs under Guard, apart from the
    // error logged below.
    Guard(Name, [this] { Log::Info("{0}", ClassLogableInfo()); });
    Log::Error("A generic check {0} encountered an exception: \n {1}", Name, error);
  }
}

template <class Kind>
std::string GenericCheck<Kind>::ClassLogableInfo() const {
  return Name + " Log Info: \n " + (WarningInfo ? WarningInfo() : "");
}

// The method bodies are only in this file, so a GenericCheck of a further kind needs its own line
// here.
template class GenericCheck<SecondCheck>;
template class GenericCheck<MinuteCheck>;

}  // namespace Kolvane
