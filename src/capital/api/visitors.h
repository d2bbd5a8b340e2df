#pragma once

#include "core/api/service.h"
#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(VisitorType, Research, Rival, PublicRelations, Military, Diplomatic, Alignment, Special);

// The visitors who walk onto the top panel, one at a time, each with an exchange to offer.
class IManageVisitors : public ISystemService {
 public:
  virtual void AcceptVisitorRequest() = 0;
  virtual void DenyVisitorRequest() = 0;
  // Opens the visitor's message.
  virtual void TapVisitor() = 0;
  virtual void SpawnRandomVisitor() = 0;
  virtual void SpawnVisitorFromType(VisitorType type) = 0;

  void SpawnResearchVisitor() { SpawnVisitorFromType(VisitorType::Research); }
  void SpawnDiplomaticVisitor() { SpawnVisitorFromType(VisitorType::Diplomatic); }
  void SpawnMilitaryVisitor() { SpawnVisitorFromType(VisitorType::Military); }
  void SpawnPRVisitor() { SpawnVisitorFromType(VisitorType::PublicRelations); }
  void SpawnRivalVisitor() { SpawnVisitorFromType(VisitorType::Rival); }
  void SpawnAlignmentVisitor() { SpawnVisitorFromType(VisitorType::Alignment); }
};

}  // namespace Kolvane
