#pragma once

#include <string>
#include <vector>

#include "research/api/research.h"

namespace Kolvane {

class DataValue;

inline constexpr int kRepeatableNodeId = 1000;
inline constexpr int kSkillColumns = 5;

// One technology. What it does is decided by its id, in its tree's `ApplyEffect`.
struct SkillNode {
  int skillID = 0;
  std::vector<int> dependencies;  // any one of them is enough
  int cost = 0;
  std::string skillName, desc, extraTitle, effect, icon;
  int column = 0;
};

// A research tree as its file in assets/data/research/ describes it.
struct SkillGraph {
  int startingPoints = 0;
  std::vector<SkillNode> nodes;
  // Indices into `nodes`. A node lies one row below its highest dependency.
  std::vector<std::vector<int>> rows;
  SkillNode repeatable;  // outside the graph; its cost is that of the first purchase
};

// Throws a DataError for a node that cannot be placed, or whose place is taken.
SkillGraph ReadSkillGraph(const DataValue& document);
SkillGraph LoadSkillGraph(ResearchTree tree);

}  // namespace Kolvane
