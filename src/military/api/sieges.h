#pragma once

#include <string>

#include "core/api/service.h"
#include "core/api/timer.h"
#include "military/api/military_data.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Battle_Potato_Script;
class Hex_Info;
class Slider;
class Text;

// A siege, on its city. It counts down to each wave and fights it; one countdown after the last, the city falls.
class Siege_Script final : public Component, public ITimer<Siege_Class> {
 public:
  static constexpr int SALT_LOSS_FROM_SIEGE_WIN = 25;
  static constexpr int kSecondsBetweenWaves = 60;

  bool BattleGoingOn() const { return TimeLeft()->BattleGoingOn; }
  int SecondsLeft() const { return TimeLeft()->secondsLeft; }

  void Initialize() override;
  void TickDownTime() override;
  void FinishTimer() override;
  // The army goes home.
  void Abort() override;
  std::string ClassLogableInfo() const override;
  // After a won wave.
  void IterateToNextPhase();
  void SetTimeToFive();
  // Frees the city and removes the siege. What becomes of the army is the caller's business.
  void End();

  Ref<GameObject> siegeCanvas;
  Ref<Text> waitWave;
  Ref<Text> titleText;
  Ref<Slider> health;  // the waves still to fight
  Ref<Battle_Potato_Script> RussetGeneral;
  Ref<Hex_Info> SiegeLocation;

 private:
  void ShowTimeLeft();
  void StartWave();
  void TakeCity();
  void SummonBlightedKing();
};

class ISiegeHandler : public ISystemService {
 public:
  // The army leaves the capital at once.
  virtual void CreateNewSiege(Hex_Info& Location, const ArmyClass& RussetArmy) = 0;
  // Empty when there is none.
  virtual Ref<Siege_Script> GetActiveSiege(const ICoordinate& Location) const = 0;
  // Those that are fighting a wave count among the battles' troops instead.
  virtual int RussetTroopsInSiegeStandby() const = 0;
  virtual void RemoveTimer(const Ref<Siege_Script>& timer) = 0;
};

}  // namespace Kolvane
