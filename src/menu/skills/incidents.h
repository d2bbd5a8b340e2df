#pragma once

#include <string>
#include <vector>

#include "core/api/incident_type.h"
#include "menu/economy/purchase.h"

namespace Kolvane {

class Image;
class Skills_Menu;

// One entry of the list of incidents: story chains that are bought once and then armed in later campaigns.
class IncidentInfo final : public Component {
 public:
  IncidentType incidentType{};
  int goldCost = 0;
  int prestigeCost = 0;
  std::string longDescription, longEffects, bulletEffects;
  std::string representativeImage;
  Color incidentColor;
  std::string videoURL;  // empty for none
  Ref<Text> goldCostText, prestigeCostText, titleText;
  Ref<GameObject> prices, unlockedMark;

 private:
  void OnStart() override;
  void OnFrame() override;
};

class IUnlockIncidents : public ISystemService {
 public:
  virtual void UnlockIncident(IncidentType incidentName) = 0;
};

class UnlockIncidentComponent final : public PurchaseObject {
 public:
  void PurchaseAccepted() override;
  void PurchaseDenied() override;

  IncidentType IncidentName{};
  Ref<GameObject> notEnoughGoldPanel, disableOnAccepted, enableOnAccepted;
};

// Tells of one incident, and sells it for gold chips or for prestige.
class IncidentMainDescriptionPanel final : public Component {
 public:
  void Show(const IncidentInfo& entry);

  std::vector<Ref<Widget>> coloredImages;
  Ref<Image> representativeImage;
  Ref<Text> titleText, description, effects, longEffects, goldPrice, prestigePrice;
  Ref<UnlockIncidentComponent> goldPurchaseObject, prestigePurchaseObject;
  Ref<GameObject> videoButtonOverlay, videoButtonBottom;
  Ref<GameObject> purchaseButtons, purchaseSuccessfulNotification, longEffectsPanel;
  std::string videoURL;
};

// A card for each incident of assets/data/menu/incidents.toml.
Node IncidentEntries(Skills_Menu& menu);
// The panel and the service behind it. The purchase service must have been installed.
IncidentMainDescriptionPanel& InstallIncidentUnlocks(GameObject& scene);

}  // namespace Kolvane
