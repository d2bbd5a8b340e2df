#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Kolvane {

class Hex_Info;

// A landmark, on a child of its province's tile.
class Monument_Component : public Component {
 public:
  // Empty when the province has none.
  static Ref<Monument_Component> On(const Hex_Info& province);

  // The player sees it for the first time.
  void DiscoverMonument();
  // The player takes its province. Starts its story, once in a campaign.
  void ConquerMonument();
  // Leaves only its remains.
  void RemoveMonument();

  std::string MonumentName;          // unique: its record is found by it
  std::string MonumentDecisionTree;  // the name of its story's tree; may be empty

 protected:
  Hex_Info& province() const;

 private:
  Routine Discovery();
};

}  // namespace Kolvane
