#pragma once

#include "research/research_manager.h"

// What each node of the three trees does. Their names, costs and texts are in assets/data/research/.

namespace Kolvane {

class Text;

class Military_Tree final : public Research_Manager {
 public:
  Military_Tree() : Research_Manager(ResearchTree::Military) {}

  // That of the capital's garrison.
  static int RussetArmyGeneration();
  static void SetRussetArmyGeneration(int value);
  void ShowGeneration() const;

  Ref<Text> generation;

 private:
  void ApplyEffect(int id) override;
};

class Stability_Tree final : public Research_Manager {
 public:
  Stability_Tree() : Research_Manager(ResearchTree::Stability) {}

 private:
  void ApplyEffect(int id) override;
};

class Intatergence_Tree final : public Research_Manager {
 public:
  Intatergence_Tree() : Research_Manager(ResearchTree::Intatergence) {}

 private:
  void ApplyEffect(int id) override;
};

}  // namespace Kolvane
