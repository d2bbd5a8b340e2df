/*
 * Describes texts, pictures and read-outs. Label wraps a Text and Picture an Image, and other
 * nodes refine these or combine them in rows and stacks. The given text or picture is stored in a
 * step and set when the node is built. Where a node holds more than one text, the name "Value"
 * marks the one that Into gives to a Ref<Text>.
 */
#include "theme/labels.h"

#include "platform/render/pictures.h"
#include "platform/ui/widgets.h"
#include "theme/containers.h"
#include "theme/skins.h"

namespace Kolvane {

using namespace Palette;

Node Label(std::string text) {
  return Node::Of<Text>("Text").Set<Text>([text = std::move(text)](Text& label) { label.SetText(text); });
}

Node Title(std::string text) { return Label(std::move(text)).Name("Title").Heavy().FontSize(52); }

Node Heading(std::string text) { return Label(std::move(text)).Name("Heading").Heavy().FontSize(40); }

Node Caption(std::string text) { return Label(std::move(text)).FontSize(30); }

Node OutlinedLabel(std::string text, float size) {
  return Label(std::move(text)).Heavy().FontSize(size).Tint(kWhite).Outlined();
}

Node Picture(std::string picture) {
  return Node::Of<Image>("Image").Set<Image>(
      [picture = std::move(picture)](Image& image) { image.SetPicture(picture); });
}

Node Icon(std::string picture, float size) { return Picture(std::move(picture)).Name("Icon").Size(size); }

Node FramedPicture(std::string picture, float aspect) {
  // The picture is square-cornered: it stops halfway under a frame whose curve is tight enough to hide that.
  const Node image = Picture(std::move(picture)).Fill().Margin(5, 5, 5, 5).Set<Image>([](Image& image) {
    image.fit = Image::Fit::Cover;
  });
  // The clear box must come after the image, so that its border lies over the picture's square
  // corners.
  return Stack(image, Box(kClear, 16).Border(kInk, 7).Fill()).Name("Frame").Background(kSand, 16).Aspect(aspect);
}

Node GrowingPicture(std::string picture, float least, float most) {
  return Stack(Picture(std::move(picture)).Fill()).Name("Growing Picture").MinHeight(least).MaxHeight(most).Grow();
}

Node GrowingScene(std::string picture, float least) {
  // The size is read before `picture` is moved into the frame.
  const Vec2 own = Pictures::Size(picture);
  // Width over height of the whole picture is the limit for growing. With a picture of 1000 by 800
  // the limit is 1.25, so a frame 1100 wide can grow from 500 high (at 2.2) to 880. A size without
  // height falls back to `least`, which leaves no room to grow.
  const float whole = own.y > 0 ? own.x / own.y : least;
  return FramedPicture(std::move(picture), least).Name("Growing Scene").Aspect(least, whole).Grow();
}

Node ListNote(std::string text) {
  return Caption(std::move(text)).Name("List Note").Italic().Tint(kInk.WithAlpha(0.6f)).Margin(40, 12, 40, 12);
}

Node Figure(float height, float unitsHigh) {
  // The least width follows the height: a figure 500 high is at least 400 wide.
  return Node::Of<FigureView>("Figure")
      .Height(height)
      .MinWidth(height * 0.8f)
      .Set<FigureView>([unitsHigh](FigureView& view) { view.unitsHigh = unitsHigh; });
}

Node Ribbon(std::string text) {
  return Stack(OutlinedLabel(std::move(text), 56).Name("Title").Lines(2))
      .Name("Ribbon")
      .Then(Wear(Skins::Raised(kRusset)))
      .Padding(36, 14, 36, 22)
      .MinHeight(124);
}

Node StatPill(std::string icon, std::string value) {
  // The number is the only text in the row, so Into finds it without the name "Value"; the same
  // holds for Cost.
  return Row(Icon(std::move(icon), 56), Heading(std::move(value)).Tint(kWhite).Lines(1).Grow())
      .Name("Stat")
      .Background(kWell, Skins::kRound)
      .Padding(16, 8, 24, 8)
      .BlocksTaps()
      .Gap(10);
}

Node Cost(std::string icon, std::string value) {
  return Row(Icon(std::move(icon), 56), Heading(std::move(value))).Name("Cost").Gap(10);
}

Node StatRow(std::string icon, std::string name, std::string value) {
  // There are two texts here, and the name "Value" is what makes Into pick the number and not the
  // label before it.
  return Row(icon.empty() ? Node() : Icon(icon, 56), Label(std::move(name)).Left().Grow(),
             Heading(std::move(value)).Name("Value").FontSize(38).Right())
      .Name("Stat")
      .MinHeight(56);
}

Node Badge(std::string text) {
  // The least width equals the height, so a short count gives a disc and a longer one widens it to
  // a pill. The offset moves it 12 right and 16 up, over the parent's corner.
  return Stack(Label(std::move(text)).Heavy().FontSize(32).Tint(kWhite))
      .Name("Badge")
      .Background(kDanger, Skins::kRound)
      .Border(kInk, 4)
      .Padding(14, 0)
      .MinWidth(54)
      .Height(54)
      .At(Place::TopRight, 12, -16)
      .Hidden();
}

Node ProgressBar(Color color) {
  // No range is set, so the bar relies on the Slider's own default of 0 to 1.
  return Node::Of<Slider>("Progress")
      .Add(OutlinedLabel("", 30).Fill())
      .Height(48)
      .MinWidth(160)
      .Set<Slider>([color](Slider& bar) {
        bar.track = Skins::Track();
        bar.fill = Skins::TrackFill(color);
        // Together with the missing handle, this sets the bar apart from SliderBar: it does not
        // take the player's taps.
        bar.blocksTaps = false;
        bar.EditLayout().growX = 1;
      });
}

}  // namespace Kolvane
