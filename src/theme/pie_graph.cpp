/*
 * Draws a pie as one radially filled image per value, each turned to begin where the last one
 * ended, with a legend row beside it for each positive value. The MakeGraph overloads store what
 * they are given and end in the one without arguments, which rebuilds everything from the stored
 * fields. PieChart lays out the two named children and fills in colours, names and prefabs, which
 * must be there before a graph is made.
 */
#include "theme/pie_graph.h"

#include <numeric>

#include "platform/base/format.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {

void PieGraph::MakeGraph(std::vector<float> newValues, std::vector<std::string> newNames) {
  valueNames = std::move(newNames);
  MakeGraph(std::move(newValues));
}

void PieGraph::MakeGraph(std::vector<float> newValues) {
  values = std::move(newValues);
  MakeGraph();
}

void PieGraph::MakeGraph() {
  GameObject& wedges = *object().FindChild("Pie Chart Object");
  GameObject& legend = *object().FindChild("Vertical Display");
  wedges.DestroyChildren();
  legend.DestroyChildren();

  const float sum = std::accumulate(values.begin(), values.end(), 0.0f);
  float rotation = 0;
  // Values 1 and 3 fill 0.25 and 0.75 of the disc, the second turned by -90 degrees. Every value
  // needs a colour, as `at` throws otherwise, but only positive ones need a name.
  for (size_t i = 0; i < values.size(); ++i) {
    Image& wedge = *wedgePrefab.Build(wedges)->GetComponent<Image>();
    wedge.SetColor(wedgeColors.at(i));
    // A sum of zero would divide by zero, so such wedges stay empty.
    wedge.SetFillAmount(sum > 0 ? values[i] / sum : 0);
    wedge.object().SetLocalRotation(rotation);
    rotation -= wedge.fillAmount() * 360;
    if (values[i] <= 0) continue;
    const Ref<GameObject> row = textImagePrefab.Build(legend);
    row->FindChild("Text")->GetComponent<Text>()->SetText(Format("{0}: {1}", valueNames.at(i), values[i]));
    row->FindChild("Image")->GetComponent<Widget>()->SetColor(wedgeColors[i]);
  }
}

Node PieChart(std::vector<Color> colors, std::vector<std::string> names, float diameter) {
  const Node pie = Stack().Name("Pie Chart Object").Then(Wear(Skins::Flat(Palette::kInk, Skins::kRound))).Padding(6);
  return Row(Node(pie).Size(diameter), Column().Name("Vertical Display").Gap(8))
      .Name("Pie Chart")
      .Gap(Palette::kMargin)
      .With<PieGraph>([colors, names](PieGraph& graph) {
        graph.wedgeColors = colors;
        graph.valueNames = names;
        graph.wedgePrefab = Picture("ui/disc").Name("Wedge");
        graph.textImagePrefab = Row(Box(kWhite, 10).Name("Image").Border(Palette::kInk, 4).Size(40), Label().Left())
                                    .Gap(14)
                                    .Justify(Alignment::Start);
      });
}

}  // namespace Kolvane
