#pragma once

#include "theme/node.h"

namespace Kolvane {

// A pie chart with a legend. Its object has the children "Pie Chart Object" and "Vertical Display".
class PieGraph : public Component {
 public:
  void MakeGraph();
  void MakeGraph(std::vector<float> newValues);
  void MakeGraph(std::vector<float> newValues, std::vector<std::string> newNames);

  std::vector<float> values;
  std::vector<Color> wedgeColors;
  std::vector<std::string> valueNames;
  Node wedgePrefab;      // a radially filled image
  Node textImagePrefab;  // a legend row with the children "Text" and "Image"
};

// `.Into(ref)` gives the PieGraph.
Node PieChart(std::vector<Color> colors, std::vector<std::string> names, float diameter = 320);

}  // namespace Kolvane
