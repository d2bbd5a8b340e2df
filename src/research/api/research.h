#pragma once

#include <string>

#include "core/api/menu_manager.h"
#include "core/api/service.h"
#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(ResearchTree, Military, Stability, Intatergence);

// The pop-up that announces a new technology or policy.
class IAnnounceUnlock {
 public:
  virtual ~IAnnounceUnlock() = default;
  virtual void DoUnlockingEffect(ResearchTree tree, const std::string& Title, const std::string& Effects,
                                 const std::string& Icon) = 0;
  virtual void DoUnlockingEffectGeneric(const std::string& Title, const std::string& Effects,
                                        const std::string& Icon) = 0;
};

// The three research trees and their unspent points. Points have no bounds: below 0 they are a debt.
class IResearchMaster : public ISystemService {
 public:
  virtual int Points(ResearchTree tree) const = 0;
  // Also recounts the tree's badge.
  virtual void SetPoints(ResearchTree tree, int points) = 0;
  void AddPoints(ResearchTree tree, int amount) { SetPoints(tree, Points(tree) + amount); }

  int mPoints() const { return Points(ResearchTree::Military); }
  int sPoints() const { return Points(ResearchTree::Stability); }
  int iPoints() const { return Points(ResearchTree::Intatergence); }

  virtual IAnnounceUnlock& UnlockingObject() = 0;
  // The tree of the selected node; Military when there is none.
  virtual ResearchTree currentSelectedResearchType() const = 0;
  // Hides the node's panel and clears the selection.
  virtual void infoOff() = 0;
  // Buys the selected node, if it can be bought.
  virtual void unlockSkill() = 0;
};

// The research screen.
class IMenuManageResearch : public IMenuManager {
 public:
  virtual void switchTreePanel(ResearchTree tree) = 0;
  virtual void updatePoints() = 0;
};

}  // namespace Kolvane
