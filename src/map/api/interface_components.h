#pragma once

#include <optional>
#include <string>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

// Components for buttons.
namespace Kolvane {

class Image;

// Tells when its object's button becomes usable or unusable, and once at the start.
class OnInteractableChange : public Component {
 public:
  void SetImageColorGrey();
  void SetImageColorWhite();

  Signal<> interactableEvents;
  Signal<> uninteractableEvents;
  Ref<Image> image;

 private:
  void OnFrame() override;

  std::optional<bool> lastSeen_;
};

class AccessGuideComponent : public Component {
 public:
  void AskOpenGuide(const std::string& GuideName);
};

// Opens a web page in the system's browser.
class LinkComponent : public Component {
 public:
  void OpenURL() { OpenURL(LinkURL); }
  void OpenURL(const std::string& url);

  std::string LinkURL;
};

}  // namespace Kolvane
