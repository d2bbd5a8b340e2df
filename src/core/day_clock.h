#pragma once

#include <vector>

#include "core/api/checks.h"
#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "core/api/tutorial_helper.h"
#include "platform/base/signal.h"

namespace Kolvane {

// One of the clock's three signals, with its checks. The running checks change only in `TakeInAndStop`, so a check may
// start and stop others.
class CheckSignal {
 public:
  void Add(Shared<IDoCheck> check) { toAdd_.push_back(std::move(check)); }
  void Remove(IDoCheck& check);
  void TakeInAndStop();
  // A check that fails is logged, and the others still run.
  void Raise() const;

 private:
  std::vector<Shared<IDoCheck>> takenIn_;  // stopped ones too, since others may still refer to them
  std::vector<IDoCheck*> running_;
  std::vector<Shared<IDoCheck>> toAdd_;
  std::vector<IDoCheck*> toRemove_;
};

// Counts scaled seconds in a routine, and runs the checks that came due in the next frame's step.
class DayPassFunctionality final : public IDayPassSystem, public DependsOn<IGameSaver, ITutorialHelper> {
 public:
  explicit DayPassFunctionality(Signal<>& updateCall) : updateCall_(updateCall) {}

  void InitializeService() override;

  int Day() const override;
  int Sec() const override;
  int SecondsSinceStart() const override { return secondsSinceStart_; }

  void AddToMinuteCheckList(Shared<MinuteCheck> check) override { MinutePass.Add(check); }
  void AddTo20SecCheckList(Shared<Second20Check> check) override { Second20Pass.Add(check); }
  void AddToSecCheckList(Shared<SecondCheck> check) override { SecondPass.Add(check); }
  void RemoveFromSecondCheckList(SecondCheck& check) override { SecondPass.Remove(check); }
  void RemoveFromMinuteCheckList(MinuteCheck& check) override { MinutePass.Remove(check); }

 private:
  struct Due {
    bool DoMinute = false;
    bool DoSecond20 = false;
    bool DoSecond = false;
  };

  Routine TimePassEnumerator();
  void Tick();
  void OnUpdateCall();

  Signal<>& updateCall_;
  int secondsSinceStart_ = 0;
  Due due_;
  CheckSignal MinutePass;
  CheckSignal Second20Pass;
  CheckSignal SecondPass;
};

class DayPassSystemContainer final : public SystemContainer<IDayPassSystem> {
  Shared<IDayPassSystem> CreateNewSystem() override { return MakeShared<DayPassFunctionality>(UpdateCall); }
  void OnFrame() override { UpdateCall.Emit(); }

  Signal<> UpdateCall;
};

}  // namespace Kolvane
