/*
 * Turns a Speech into the options that the dialogue service takes, and gives reply handlers short
 * ways to go on. One Speak is for a faction's leader, the other for a figure with a title of its
 * own; both hand over to the service, which decides when to show the dialogue.
 */
#include "notifications/api/dialogue.h"

namespace Kolvane {

// Takes the speech by value and moves its parts out, so the options own the texts and handlers
// after the caller has returned.
CommunicationOptions::CommunicationOptions(Speech speech)
    : LeaderMessage(std::move(speech.message)),
      Animation(std::move(speech.mood)),
      MessageResult(std::move(speech.onShown)),
      PossibleResponses(std::move(speech.replies)),
      ResponseResults(std::move(speech.onReply)),
      disableLeaveButton(speech.mustReply),
      backKeyReply(speech.backKeyReply) {}

FactionCommunicationOptions::FactionCommunicationOptions(Factions Faction, Speech speech)
    : CommunicationOptions(std::move(speech)), LeaderFaction(Faction) {}

CustomCommunicationOptions::CustomCommunicationOptions(std::string instructions, std::string title, Speech speech)
    : CommunicationOptions(std::move(speech)), Instructions(std::move(instructions)), Title(std::move(title)) {}

void Speak(Factions leader, Speech speech) {
  GetSystem<IManageFactionCommunication>().ActivateFactionCommunication(
      MakeShared<FactionCommunicationOptions>(leader, std::move(speech)));
}

void Speak(std::string figure, std::string name, Speech speech) {
  GetSystem<IManageFactionCommunication>().ActivateFactionCommunication(
      MakeShared<CustomCommunicationOptions>(std::move(figure), std::move(name), std::move(speech)));
}

void AnswerWith(const std::string& message) {
  IMenuManageFactionCommunicationPage& page = GetSystem<IManageFactionCommunication>().CommunicationControls();
  page.ChangeMessageText(message);
  // Needed where mustReply hid the button: the page stays open after a reply, and the player must
  // be able to close it.
  page.SetLeaveButtonActive(true);
}

void EndDialogue() { GetSystem<IManageFactionCommunication>().EndCurrentFactionCommunication(); }

}  // namespace Kolvane
