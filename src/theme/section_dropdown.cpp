/*
 * Builds a section whose heading folds its content away. Section lays out a header over a scroll
 * view, and WireSection attaches the component that keeps the open state; a tap on the header then
 * changes the arrow, the height and the content's visibility together.
 */
#include "theme/section_dropdown.h"

#include "theme/theme.h"

namespace Kolvane {
namespace {

// The arrow points right, and down when turned by this.
constexpr float kOpenRotation = -90;

void WireSection(Widget& section, int openHeight) {
  auto& dropdown = section.object().AddComponent<SectionDropdownComponent>();
  dropdown.openVerticalSize = openHeight;
  dropdown.dropdownSection = section;
  dropdown.dropdownButton = Node::Part(section, "Arrow");
  dropdown.dropdownButton->object().SetLocalRotation(kOpenRotation);
  // The header is found as the first child, so it must stay ahead of the scroll view in Section.
  section.object().Child(0).GetComponent<Button>()->onClick.Connect(dropdown,
                                                                    [&dropdown] { dropdown.ToggleDropdown(); });
  dropdown.onToggle.Connect([content = Ref(Node::Part(section, "Scroll"))](bool open) { content->SetVisible(open); });
}

}  // namespace

void SectionDropdownComponent::ToggleDropdown() {
  dropdownState = !dropdownState;
  dropdownButton->object().SetLocalRotation(dropdownState ? kOpenRotation : 0);
  // With the defaults the height goes from 500 to 100, which is the header's own height, so a
  // folded section shows the heading alone.
  dropdownSection->EditLayout().height = static_cast<float>(dropdownState ? openVerticalSize : closedVerticalSize);
  onToggle.Emit(dropdownState);
}

Node Section(std::string heading, const Node& content, int openHeight) {
  const Node header = Row(Heading(heading).Left().Grow(), Icon("icons/next", 56).Name("Arrow"))
                          .Name(heading)
                          .Height(100)
                          .Padding(24, 0)
                          .OnTap(nullptr);
  return Inset(header, Scroll(content).Padding(28, 0).Margin(0, 0, 0, 20).Set<ScrollView>([](ScrollView& view) {
           view.leastHeight = 0;
         }))
      .Name("Section")
      .Padding(0)
      .Gap(0)
      .Height(static_cast<float>(openHeight))
      .Then([openHeight](Widget& section) { WireSection(section, openHeight); });
}

}  // namespace Kolvane
