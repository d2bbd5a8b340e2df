#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notifications/api/notification_images.h"

namespace Kolvane {

class DataValue;

inline constexpr int kMostOptions = 3;

struct DecisionOption {
  static constexpr int kEndsTree = -1;

  std::string description;  // what the ruler says
  std::string effect;
  int next = kEndsTree;  // an index into the tree's nodes
};

// One notification of a tree. Its title names the event class that gives it a condition and effects.
struct DecisionNode {
  std::string title;
  std::string mainDesc;
  NotificationImages image{};
  std::vector<DecisionOption> options;  // a node without a choice has just one, which is taken unasked
  std::string where;                    // file and line, for errors
};

// A chain of events, read from one file under assets/trees/. See docs/events.md.
struct DecisionGraph {
  static constexpr std::string_view kStartAlways = "always";

  std::string name;  // saved with the campaign
  // kStartAlways; the name of a group, of which a new campaign arms one tree; or empty if a rule starts the tree.
  std::string start;
  std::vector<DecisionNode> nodes;
  std::string file;

  const DecisionNode& root() const { return nodes.at(0); }
  // The node that these options lead to from the root, or null when they end the tree. A number that is no option is
  // passed over.
  const DecisionNode* Walk(const std::vector<int>& chosenOptions) const;
};

// The game's trees, read once and kept for good.
namespace DecisionTrees {

// In the order of their paths. A malformed file is logged as an error and left out.
const std::vector<DecisionGraph>& All();
// Null when there is none.
const DecisionGraph* Find(std::string_view name);
// Throws an ArgumentError when there is none.
const DecisionGraph& Get(std::string_view name);

// Throws a DataError that names the line.
DecisionGraph Parse(const DataValue& document, std::string file);

}  // namespace DecisionTrees
}  // namespace Kolvane
