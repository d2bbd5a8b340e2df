/*
 * Ties the scene to the visitor service: calls made on the container go on to the service, and the
 * service reads the offers from here and writes each visit into the texts, images and figures held
 * here.
 */
#pragma once

#include "capital/visitor_exchange.h"
#include "core/api/service_container.h"

namespace Kolvane {

class Animator;
class Image;
class Text;
class UIVisitorComponent;

// Puts the visitors into the scene, and holds their offers, figures and message.
class VisitorSystemContainer final : public SystemContainer<IManageVisitors> {
 public:
  void AcceptVisitorRequest() { ReturnService().AcceptVisitorRequest(); }
  void DenyVisitorRequest() { ReturnService().DenyVisitorRequest(); }
  void TapVisitor() { ReturnService().TapVisitor(); }
  void SpawnRandomVisitor() { ReturnService().SpawnRandomVisitor(); }
  void SpawnResearchVisitor() { ReturnService().SpawnResearchVisitor(); }
  void SpawnDiplomaticVisitor() { ReturnService().SpawnDiplomaticVisitor(); }
  void SpawnMilitaryVisitor() { ReturnService().SpawnMilitaryVisitor(); }
  void SpawnPRVisitor() { ReturnService().SpawnPRVisitor(); }
  void SpawnRivalVisitor() { ReturnService().SpawnRivalVisitor(); }
  void SpawnAlignmentVisitor() { ReturnService().SpawnAlignmentVisitor(); }

  // The service sorts a copy of these by type when it is constructed, so the list has to be filled
  // before then.
  std::vector<VisitorExchange> AllVisitors;
  // Each type that has offers needs a rig here, since the figure is looked up by type with no
  // fallback.
  VisitorPotatoRigDictionary VisitorRigs;
  Ref<UIVisitorComponent> VisitorRenderButton;
  Ref<Animator> VisitorMessageMenu;
  Ref<Text> RequestTitle, RequestDescription, LossText, GainText;
  Ref<Image> LossImage, GainImage;

 private:
  Shared<IManageVisitors> CreateNewSystem() override;
};

}  // namespace Kolvane
