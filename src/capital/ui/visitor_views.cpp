/*
 * Builds the visitor's button on the HUD and the sheet with his offer, and moves him in and out of
 * the button's box. Two animators share the work: the button's slides the walker that holds the
 * figures, while each figure's own plays its walking and greeting. A visit starts with
 * StartUsingVisitor, which plays the walk in, and the end of that walk cues the greeting. The
 * "Out" trigger sends the figure away again, and the end of that walk retires the button.
 */
#include "capital/ui/visitor_views.h"

#include "capital/visitor_system.h"
#include "core/api/hud.h"
#include "core/api/popup.h"
#include "platform/animation/curves.h"
#include "platform/base/log.h"
#include "theme/potato_figure.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kOutside = -2.2f;  // where a visitor is out of sight, in world units

void AddFigures(VisitorSystemContainer& container, GameObject& walker) {
  for (const VisitorType type : EnumValues<VisitorType>()) {
    // Special gets no figure and so no entry in VisitorRigs. It is also the component's initial
    // type, so CueFigure must not run before StartUsingVisitor has set another.
    if (type == VisitorType::Special) continue;
    const PotatoFigure figure = AddPotato(walker, "visitor_" + EnumName(type));
    figure.animator.keepStateWhenDisabled = true;
    // Relies on the animator from AddPotato for the "Walk" and "Greet" states; just the triggers
    // that lead to them are added here.
    figure.animator.OnTrigger("Start Walking", "Walk").OnTrigger("Done Walking", "Greet");
    figure.object.SetActive(false);
    container.VisitorRigs.Add(type, figure.rig);
  }
}

void AnimateWalk(UIVisitorComponent& button, GameObject& walker) {
  // Slides from kOutside to the middle of the box: halfway through, x is -1.1. The scale is set
  // each time because the walk out leaves the walker mirrored.
  const auto walkIn = [&walker](float t) {
    walker.SetLocalScale({1, 1});
    walker.SetLocalPosition({kOutside * (1 - t), 0});
  };
  // Runs the same path backwards, with x mirrored so that the figure faces the way it goes.
  const auto walkOut = [&walker](float t) {
    walker.SetLocalScale({-1, 1});
    walker.SetLocalPosition({kOutside * t, 0});
  };
  // StartUsingVisitor activates this same object for the next visitor, so the object has to
  // outlast the destroyThis call that ends the walk out.
  button.JustDisable = true;
  button.animator = button.object().AddComponent<Animator>();
  button.animator->keepStateWhenDisabled = true;
  // A pop-up that opens as a visitor comes stops the clock; the walk keeps to the window's time, so that the visitor
  // stands in the box under it rather than waiting outside the box until it closes.
  button.animator->unscaledTime = true;
  // The events at 1 fire as each walk ends: the first cues the greeting, the second retires the
  // button. The tag lets OnDisable tell whether the button went away after a walk out or for some
  // other reason.
  button.animator->AddState({.name = "Absent"})
      .AddState({.name = "In",
                 .seconds = 1.4f,
                 .pose = walkIn,
                 .events = {{.at = 1, .call = [&button] { button.EndWalkingSignal(); }}}})
      .AddState({.name = "Out",
                 .seconds = 1,
                 .pose = walkOut,
                 .events = {{.at = 1, .call = [&button] { button.destroyThis(); }}},
                 .tag = "VisitorFinished",
                 .onEnter = [&button] { button.CueFigure("Start Walking"); }})
      .OnTrigger("Out", "Out");
}

void BuildButton(VisitorSystemContainer& container) {
  Ref<FigureView> view;
  AddToHud(HudSlot::Court, Stack(Figure(170, 2.4f).Clip().Into(view), Badge("!").Hidden(false))
                               .Name("Visitor")
                               .Then(Wear(Skins::Flat(Palette::kPaper, 30)))
                               .Padding(6)
                               .Size(170, 182)
                               .AlignSelf(Alignment::Start)
                               .PopIn()
                               .OnTap(container, &VisitorSystemContainer::TapVisitor)
                               .With<UIVisitorComponent>()
                               .Into(container.VisitorRenderButton)
                               .Hidden());
  // AddToHud has to come first, since it fills both view and VisitorRenderButton, which are
  // dereferenced from here on.
  GameObject& walker = view->stage().AddChild("Walker");
  AddFigures(container, walker);
  AnimateWalk(*container.VisitorRenderButton, walker);
}

void AnimateMessage(Animator& animator) {
  Widget& sheet = *animator.object().GetComponent<Widget>();
  animator.unscaledTime = true;
  // Restores the opacity, because the fade out leaves the sheet at 0 and it would otherwise
  // reappear invisible.
  animator.AddState({.name = "Shown", .pose = [&sheet](float) { sheet.opacity = 1; }})
      .AddState({.name = "Out",
                 .seconds = 0.15f,
                 .pose = [&sheet](float t) { sheet.opacity = 1 - t; },
                 .events = {{.at = 1, .call = [&sheet] { sheet.SetVisible(false); }}}})
      .OnTrigger("Out", "Out");
}

// Hands its image and text back through the two references, so that the container can fill them
// for each offer.
Node Term(std::string caption, Color color, Ref<Image>& image, Ref<Text>& text) {
  return Inset(Caption(std::move(caption)),
               Row(Icon("", 80).Into(image), Heading().FontSize(36).Tint(color).Left().Into(text)).Gap(14).Grow())
      .Gap(6);
}

// A sheet, since time goes on: the counters and an assassin stay in sight. The back key puts it away as its close
// button does, and the visitor waits in his box as then.
void BuildMessage(VisitorSystemContainer& container) {
  // Closing only starts the fade and calls neither Accept nor Deny, so putting the sheet away is
  // not an answer.
  ClosedByBackKey(
      Sheet("Visitor", Label().Into(container.RequestDescription),
            EvenRow(Term("You give", Palette::kLoss, container.LossImage, container.LossText),
                    Term("You get", Palette::kGain, container.GainImage, container.GainText)),
            EvenRow(SecondaryButton("Deny").OnTap(container, &VisitorSystemContainer::DenyVisitorRequest),
                    PrimaryButton("Accept").OnTap(container, &VisitorSystemContainer::AcceptVisitorRequest)))
          .Into(container.RequestTitle)
          .With<Animator>(AnimateMessage)
          .Into(container.VisitorMessageMenu)
          .OnClose([&container] { container.VisitorMessageMenu->SetTrigger("Out"); }))
      .Build(container);
}

}  // namespace

void UIVisitorComponent::StartUsingVisitor(VisitorType type) {
  // The type comes first because CueFigure finds the figure by it. A leftover "Out" trigger is
  // cleared before "In" plays, or it could send the new visitor straight out again.
  currentType = type;
  object().SetActive(true);
  animator->ResetTrigger("Out");
  animator->Play("In");
  CueFigure("Start Walking");
}

void UIVisitorComponent::CueFigure(std::string_view trigger) const {
  GetSystem<IManageVisitors>().VisitorRigs().at(currentType)->object().GetComponent<Animator>()->SetTrigger(trigger);
}

void UIVisitorComponent::OnDisable() {
  Destroy_Component::OnDisable();
  // The animator is tested first because the component can be disabled before AnimateWalk has
  // given it one.
  Log::Info("Visitor disabled now: {0}", animator && animator->HasTag("VisitorFinished"));
}

void BuildVisitorViews(VisitorSystemContainer& container) {
  BuildButton(container);
  BuildMessage(container);
}

}  // namespace Kolvane
