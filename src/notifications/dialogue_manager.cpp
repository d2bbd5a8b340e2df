#include "notifications/dialogue_manager.h"

#include "core/api/tutorial_helper.h"
#include "platform/base/log.h"

namespace Kolvane {

void FactionCommunicationManager::ActivateFactionCommunication(Shared<CommunicationOptions> Communication) {
  Log::Info("communication started.");
  if (TutorialOn()) {
    Log::Info("communication not allowed.");
    current_ = nullptr;
    // A page that is still open now has nobody to let the player go.
    CommunicationControls().SetLeaveButtonActive(true);
  } else if (current_) {
    Log::Info("communication stops anything from continuing");
    communicationQueue_.push_back(std::move(Communication));
  } else {
    Show(Communication);
  }
}

void FactionCommunicationManager::EndCurrentFactionCommunication() {
  Log::Info("current faction communication is over");
  current_ = nullptr;
  if (communicationQueue_.empty()) {
    // Closing the page comes back here, and then finds it closed.
    if (CommunicationControls().MenuIsEnabled()) CommunicationControls().MenuDisable();
    return;
  }
  Shared<CommunicationOptions> next = std::move(communicationQueue_.front());
  communicationQueue_.pop_front();
  ActivateFactionCommunication(std::move(next));
}

void FactionCommunicationManager::Show(const Shared<CommunicationOptions>& communication) {
  GetSystem<IManageAssassinationAttempt>().CancelAssassination();
  current_ = communication;
  // Filled before it is opened, so that the page never shows, nor warns of, an empty dialogue.
  CommunicationControls().SetUpCommunicationMenu(*communication);
  CommunicationControls().MenuEnable();
  if (communication->MessageResult) communication->MessageResult();
}

}  // namespace Kolvane
