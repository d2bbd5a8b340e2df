/*
 * Small handlers that watch whether a button is interactable, tint an image, and open the guide or
 * a URL.
 */
#include "map/api/interface_components.h"

#include "menu/api/guide.h"
#include "platform/host/application.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Kolvane {

void OnInteractableChange::OnFrame() {
  const bool usable = object().GetComponent<Button>()->interactable();
  // The exchange stores the new state and yields the old one, so an event goes out only on the
  // frame where they differ.
  if (std::exchange(lastSeen_, usable) != usable) (usable ? interactableEvents : uninteractableEvents).Emit();
}

void OnInteractableChange::SetImageColorGrey() { image->SetColor({0.5f, 0.5f, 0.5f, 1}); }

void OnInteractableChange::SetImageColorWhite() { image->SetColor(kWhite); }

void AccessGuideComponent::AskOpenGuide(const std::string& GuideName) {
  GetController<IGuideController>().OpenGuide(GuideName);
}

void LinkComponent::OpenURL(const std::string& url) { Application::OpenUrl(url); }

}  // namespace Kolvane
