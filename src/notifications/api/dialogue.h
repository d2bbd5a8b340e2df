#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/api/menu_manager.h"
#include "core/api/service.h"
#include "factions/api/factions.h"
#include "notifications/api/notification.h"
#include "platform/base/shared.h"

// The page on which a leader, or anyone else, speaks to the player:
//
//   Speak(Factions::Red, {.message = "Pay up.", .mood = "angry", .replies = {"Here.", "No."}, .onReply = [](int reply)
//   {
//     AnswerWith(reply == 0 ? "Wise." : "We will remember this.");
//   }});

namespace Kolvane {

// What is said, by whomever.
struct Speech {
  std::string message;
  std::string mood = {};                  // "angry", "happy", "questioning" or "sad"; anything else is neutral
  std::vector<std::string> replies = {};  // at most three
  ChoiceAction onReply = {};              // runs later, so it must own what it uses
  bool mustReply = false;                 // hides the leave button
  std::function<void()> onShown = {};
  std::optional<int> backKeyReply = {};  // given by the back key while the leave button is hidden, as a no
};

struct CommunicationOptions {
  virtual ~CommunicationOptions() = default;

  std::string LeaderMessage;
  std::string Animation;
  std::function<void()> MessageResult;
  std::vector<std::string> PossibleResponses;
  ChoiceAction ResponseResults;
  bool disableLeaveButton;
  std::optional<int> backKeyReply;

 protected:
  explicit CommunicationOptions(Speech speech);
};

struct FactionCommunicationOptions : CommunicationOptions {
  FactionCommunicationOptions(Factions Faction, Speech speech);

  Factions LeaderFaction;
};

struct CustomCommunicationOptions : CommunicationOptions {
  CustomCommunicationOptions(std::string instructions, std::string title, Speech speech);

  std::string Instructions;  // the speaker's figure: "dave", or "doctor_1" to "doctor_5"
  std::string Title;
};

// The open page, as a reply's handler sees it. MenuDisable closes it.
class IMenuManageFactionCommunicationPage : public IMenuManager {
 public:
  virtual void SetUpCommunicationMenu(const CommunicationOptions& Communication) = 0;
  virtual void ChangeMessageText(const std::string& Message) = 0;
  // Hides the replies and runs the handler. The page stays open.
  virtual void PressResponse(int Response) = 0;
  virtual void SetLeaveButtonActive(bool active) = 0;
  virtual bool MenuIsEnabled() const = 0;
};

// Shows one dialogue at a time and holds the game meanwhile. Later ones queue; during a tutorial they are dropped.
class IManageFactionCommunication : public ISystemService {
 public:
  virtual void ActivateFactionCommunication(Shared<CommunicationOptions> Communication) = 0;
  // Goes on to the next in the queue, or closes the page.
  virtual void EndCurrentFactionCommunication() = 0;
  virtual Shared<CommunicationOptions> CurrentCommunication() const = 0;
  virtual IMenuManageFactionCommunicationPage& CommunicationControls() = 0;
};

void Speak(Factions leader, Speech speech);
void Speak(std::string figure, std::string name, Speech speech);

// For a reply's handler: replaces the message and lets the player leave.
void AnswerWith(const std::string& message);
// For a reply's handler: ends the dialogue without another word.
void EndDialogue();

}  // namespace Kolvane
