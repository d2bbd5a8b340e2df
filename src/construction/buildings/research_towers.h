/*
 * Gives the research towers one shared behaviour and lets three small final classes choose what it
 * pays. Each passes its tree and matching icon to the protected constructor, and the base uses
 * them for the pop-up, the points and the floating text, so a new kind of tower needs just another
 * such class.
 */
#pragma once

#include "construction/api/building.h"
#include "core/api/modifier.h"
#include "research/api/research.h"

namespace Kolvane {

// Pays the player points of one research tree. A computer faction gains a research level for each level that it builds.
class Research_Tower : public ResourceCollectionBuilding {
 public:
  void ApplyBuilding() override;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 protected:
  // Protected, since a tower makes sense only with a tree chosen by a subclass.
  Research_Tower(Template researchDingler, ResearchTree tree, ModifierImages icon)
      : researchDingler_(std::move(researchDingler)), tree_(tree), icon_(icon) {}

 private:
  int CollectionSeconds() const override;
  CollectionPopUp& CreatePopUp() override;
  void PayOut() override;
  void RollPortal() const;

  // Needs a CollectionPopUp component, whose icon is replaced by icon_ when the pop-up is placed.
  Template researchDingler_;
  ResearchTree tree_;
  ModifierImages icon_;
};

class Military_Research_Tower final : public Research_Tower {
 public:
  explicit Military_Research_Tower(Template dingler)
      : Research_Tower(std::move(dingler), ResearchTree::Military, ModifierImages::AttackResearch) {}
};

class Stability_Research_Tower final : public Research_Tower {
 public:
  explicit Stability_Research_Tower(Template dingler)
      : Research_Tower(std::move(dingler), ResearchTree::Stability, ModifierImages::StabilityResearch) {}
};

class Intatergence_Research_Tower final : public Research_Tower {
 public:
  explicit Intatergence_Research_Tower(Template dingler)
      : Research_Tower(std::move(dingler), ResearchTree::Intatergence, ModifierImages::IntatergenceResearch) {}
};

}  // namespace Kolvane
