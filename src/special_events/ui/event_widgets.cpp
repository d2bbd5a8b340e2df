/*
 * Builds the pieces that the special events' menus share, and switches between their two sections.
 * ShowSection finds the tabs under the same words that SectionButtons labels them with, so a
 * renamed tab must change in both places.
 */
#include "special_events/ui/event_widgets.h"

#include "platform/base/strings.h"
#include "theme/theme.h"

namespace Kolvane {

Node SectionButtons(std::function<void()> showDetails, std::function<void()> showRewards) {
  return EvenRow(TabButton("Details").OnTap(std::move(showDetails)), TabButton("Rewards").OnTap(std::move(showRewards)))
      .Gap(12);
}

void ShowSection(Widget& buttons, Widget& details, Widget& rewards, bool showRewards) {
  // Both sections are set on each call, so exactly one shows, whatever was visible before.
  details.SetVisible(!showRewards);
  rewards.SetVisible(showRewards);
  Node::Part(buttons, "Details").SetColor(showRewards ? Palette::kTabOff : Palette::kTabOn);
  Node::Part(buttons, "Rewards").SetColor(showRewards ? Palette::kTabOn : Palette::kTabOff);
}

Node RewardCard(std::string icon, std::string heading, const std::vector<std::string>& lines) {
  return ListRow(
      Icon(std::move(icon), 96),
      Column(Heading(std::move(heading)).Left(), Label(Join(lines, "\n")).FontSize(32).Left()).Gap(6).Grow());
}

Node Countdown() { return StatPill("icons/hourglass").AlignSelf(Alignment::Center); }

}  // namespace Kolvane
