/*
 * Shows one faction dialogue at a time on a single page. While current_ is set, a new dialogue
 * waits in the queue; ending the current one clears current_ first, so that the oldest waiting
 * dialogue can be activated, or closes the page when none waits.
 */
#pragma once

#include <deque>

#include "capital/api/assassination.h"
#include "notifications/ui/dialogue_page.h"

namespace Kolvane {

class FactionCommunicationManager final : public IManageFactionCommunication,
                                          public DependsOn<IManageAssassinationAttempt> {
 public:
  explicit FactionCommunicationManager(Menu_FactionCommunication& page) : CommunicationMenu_(page) {}

  void ActivateFactionCommunication(Shared<CommunicationOptions> Communication) override;
  void EndCurrentFactionCommunication() override;
  Shared<CommunicationOptions> CurrentCommunication() const override { return current_; }
  IMenuManageFactionCommunicationPage& CommunicationControls() override { return CommunicationMenu_->Manager(); }

 private:
  void Show(const Shared<CommunicationOptions>& communication);

  Ref<Menu_FactionCommunication> CommunicationMenu_;
  Shared<CommunicationOptions> current_;
  // Oldest at the front. Filled only while current_ is set.
  std::deque<Shared<CommunicationOptions>> communicationQueue_;
};

}  // namespace Kolvane
