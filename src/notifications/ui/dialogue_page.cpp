/*
 * Builds the dialogue's page: a stage with the hall and the speakers, a title bar, and the message
 * with its replies and leave button. The builders write each widget into a field of the page, and
 * the page's manager fills the page through those fields later. Speakers are all made up front and
 * hidden, so that opening a dialogue only has to switch one on. The page itself starts hidden too.
 */
#include "notifications/ui/dialogue_page.h"

#include "core/api/back_key.h"
#include "core/api/service_container.h"
#include "platform/base/format.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Each name is both the character to build and the key in `otherCommunicationObjects`, so a custom
// dialogue must name its speaker exactly as here.
constexpr const char* kOtherSpeakers[] = {"dave", "doctor_1", "doctor_2", "doctor_3", "doctor_4", "doctor_5"};
// A faction that is not listed gets no figure, and the manager's lookup for a dialogue with its
// leader would then find nothing.
constexpr Factions kSpeakingFactions[] = {Factions::Red,    Factions::White,     Factions::Yellow,
                                          Factions::Purple, Factions::Green,     Factions::Fingerling,
                                          Factions::Russet, Factions::NoFaction, Factions::Blighted};

struct Manner {
  PotatoMood face;
  PotatoMotion gesture;
};

// In the order of Expression.
constexpr Manner kManners[] = {{PotatoMood::Calm, PotatoMotion::Greet},
                               {PotatoMood::Angry, PotatoMotion::Rage},
                               {PotatoMood::Happy, PotatoMotion::Cheer},
                               {PotatoMood::Sly, PotatoMotion::Shrug},
                               {PotatoMood::Sad, PotatoMotion::Sulk}};

Ref<GameObject> AddSpeaker(GameObject& stage, const std::string& character) {
  const PotatoFigure figure = AddPotato(stage, character);
  figure.object.SetName(character);
  // The open page holds the game paused, so the animator runs on unscaled time to keep the speaker
  // moving.
  figure.animator.unscaledTime = true;
  // The captures bind to the rig and the animator themselves and not to the local `figure`, so the
  // callback can run long after this function has returned.
  const auto express = [&rig = figure.rig, &animator = figure.animator] {
    // The parameter is used directly as an index, without a range check: 3, which is Questioning,
    // gives the Sly face and the Shrug gesture. A new Expression value needs its row in the table.
    const Manner& manner = kManners[animator.GetInteger("Expression")];
    rig.SetMood(manner.face);
    animator.Play(EnumName(manner.gesture));
  };
  // Entering the state reads "Expression", so that integer must be set before the trigger is.
  figure.animator.AddState({.name = "Express", .onEnter = express}).OnTrigger("Do Expression", "Express");
  figure.object.SetActive(false);
  return figure.object;
}

void AddSpeakers(Menu_FactionCommunication& page, FigureView& view) {
  view.origin = {0.5f, 0.9f};
  for (Factions faction : kSpeakingFactions) {
    page.factionLeaderObjects[faction] = AddSpeaker(view.stage(), "leader_" + EnumName(faction));
  }
  for (const char* speaker : kOtherSpeakers)
    page.otherCommunicationObjects[speaker] = AddSpeaker(view.stage(), speaker);
}

Node Stage(Menu_FactionCommunication& page) {
  // The less there is to say, the more of the hall shows.
  return Stack(Picture().Size(1440, 1800).At(Place::Bottom).Into(page.Hall),
               Figure(720, 2.7f).DockBottom().Set<FigureView>([&page](FigureView& view) { AddSpeakers(page, view); }))
      .MinHeight(680)
      .Grow(4)
      .Clip();
}

// The index counts from 0 and reaches the dialogue's handler as it is, while the widget's name
// counts from 1: index 0 is "Reply 1". Button and text go into parallel lists, which the manager
// reads with one index.
Node Reply(Menu_FactionCommunication& page, int index) {
  return PrimaryButton()
      .Name(Format("Reply {0}", index + 1))
      .FontSize(38)
      .Into(page.ButtonResponses)
      .Into(page.TextResponses)
      .OnTap(page, &Menu_FactionCommunication::DoResponse, index);
}

// Leaving is the back key's too, while the dialogue lets the player leave; a reply that it asks for is not, unless the
// dialogue names one that says no, which the manager then makes the closer.
Node Conversation(Menu_FactionCommunication& page, BackKeyCard& card) {
  const Node message = Scroll(Label().FontSize(44).Into(page.MainMessage)).Justify(Alignment::Center).Grow();
  // The number of Reply calls sets how many replies a dialogue can show, since the manager goes by
  // the size of `ButtonResponses`.
  return Column(Card(message).Padding(Palette::kMargin, 30).Grow(), Reply(page, 0), Reply(page, 1), Reply(page, 2),
                SecondaryButton("Leave").Into(page.LeaveButton).Into(card.closer).OnTap([&page] {
                  page.Manager().MenuDisable();
                }))
      .Padding(Palette::kMargin)
      .Grow();
}

}  // namespace

Menu_FactionCommunication& BuildDialoguePage(GameObject& scene) {
  // The page and its back key card must exist before the layout is described, because the nodes
  // below keep references to their fields.
  auto& page = AddObjectWith<Menu_FactionCommunication>(scene);
  auto& card = page.object().AddComponent<BackKeyCard>();
  Column(Stage(page), Bar(OutlinedLabel("", 60).Lines(1).Into(page.LeaderTitle)), Conversation(page, card))
      .Name("Dialogue Page")
      .Gap(0)
      .Background(Palette::kPaper)
      .BlocksTaps()
      .Layer(UiLayer::Dialogue)
      .Into(page.Canvas)
      .Hidden()
      .Build(page);
  return page;
}

}  // namespace Kolvane
