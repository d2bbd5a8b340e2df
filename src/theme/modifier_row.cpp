/*
 * Builds a modifier's row and attaches a component that keeps links to its icon and two texts, so
 * that SetupUIObject can refill the row later. The links must be set before that call.
 */
#include "theme/modifier_row.h"

#include "theme/theme.h"

namespace Kolvane {

void ModifierEffectComponent::SetupUIObject(std::string icon, std::string titleText, std::string descriptionText) {
  Icon->SetPicture(std::move(icon));
  Title->SetText(std::move(titleText));
  Description->SetText(std::move(descriptionText));
}

Node ModifierRow(std::string icon, std::string title, std::string description) {
  const Node texts = Column(Heading(std::move(title)).Name("Title").FontSize(36).Left(),
                            Label(std::move(description)).Name("Description").FontSize(32).Left())
                         .Name("Effect Texts");
  return ListRow(Icon(std::move(icon), 88), Node(texts).Gap(2).Grow())
      .Name("Modifier")
      .Tag("UI Effect")
      .Then([](Widget& row) {
        // This step runs after the children are made. The lookup goes down level by level, so it
        // also reaches the two texts inside "Effect Texts".
        auto& effect = row.object().AddComponent<ModifierEffectComponent>();
        effect.Icon = Node::Part<Image>(row, "Icon");
        effect.Title = Node::Part<Text>(row, "Title");
        effect.Description = Node::Part<Text>(row, "Description");
      });
}

}  // namespace Kolvane
