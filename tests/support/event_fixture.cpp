/*
 * Starts campaigns for event tests and passes game time while answering the pop-ups that would
 * hold it up.
 */
#include "support/event_test.h"

#include "playtest/campaign.h"
#include "playtest/popups.h"

namespace Kolvane {

void EventTest::NewCampaign(GameModes mode) {
  StartCampaign(game, mode);
  PassSeconds(2);
}

bool EventTest::ComesWithin(int seconds, std::string_view title) {
  const int end = Now() + seconds;
  bool came = false;
  // The check does the answering too: it clears pop-ups until none is left or the wanted title is
  // on top, which stays open for the test.
  const auto isOver = [&] {
    while (!(came = TopNotificationTitle() == title) && (AnswerNotification(game) || AnswerDialogue(game))) continue;
    return came || Now() >= end;
  };
  game.WaitUntil("the time to pass", isOver, seconds + 5);
  return came;
}

}  // namespace Kolvane
