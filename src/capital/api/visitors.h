#pragma once

#include "core/api/service.h"
#include "platform/base/dictionary.h"
#include "platform/base/enums.h"

namespace Kolvane {

class Potato_Rig_Controller;

KOLVANE_ENUM(VisitorType, Research, Rival, PublicRelations, Military, Diplomatic, Alignment, Special);

using VisitorPotatoRigDictionary = Dictionary<VisitorType, Ref<Potato_Rig_Controller>>;

// The visitors who walk onto the top panel, one at a time, each with an exchange to offer.
class IManageVisitors : public ISystemService {
 public:
  virtual void AcceptVisitorRequest() = 0;
  virtual void DenyVisitorRequest() = 0;
  // Opens the visitor's message.
  virtual void TapVisitor() = 0;
  virtual void SpawnRandomVisitor() = 0;
  virtual void SpawnVisitorFromType(VisitorType type) = 0;
  // The figure that walks in for each type.
  virtual const VisitorPotatoRigDictionary& VisitorRigs() const = 0;

  void SpawnResearchVisitor() { SpawnVisitorFromType(VisitorType::Research); }
  void SpawnDiplomaticVisitor() { SpawnVisitorFromType(VisitorType::Diplomatic); }
  void SpawnMilitaryVisitor() { SpawnVisitorFromType(VisitorType::Military); }
  void SpawnPRVisitor() { SpawnVisitorFromType(VisitorType::PublicRelations); }
  void SpawnRivalVisitor() { SpawnVisitorFromType(VisitorType::Rival); }
  void SpawnAlignmentVisitor() { SpawnVisitorFromType(VisitorType::Alignment); }
};

}  // namespace Kolvane
