/*
 * Runs the dialogue's page: fills it from a communication's options, opens and closes it, and
 * hands a pressed reply to the current dialogue's handler. The expected order is
 * SetUpCommunicationMenu, MenuEnable, then MenuDisable, which also ends the communication in its
 * system. While the page is open, the map cover and the pause are held. The leave button and the
 * back key are always changed together, through SetLeaveButtonActive.
 */
#include "core/api/back_key.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/menu_cover.h"
#include "notifications/ui/dialogue_page.h"
#include "platform/animation/animator.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

// The path is made from the enum's name, so renaming a Factions value also changes which picture
// is looked up.
std::string HallOf(Factions faction) { return "backdrops/halls/" + EnumName(faction); }

class FactionCommunicationMenuManager final : public IMenuManageFactionCommunicationPage {
 public:
  explicit FactionCommunicationMenuManager(Menu_FactionCommunication& page) : page_(page) {}

  void MenuEnable() override;
  void MenuDisable() override;
  void SetUpCommunicationMenu(const CommunicationOptions& Communication) override;
  void ChangeMessageText(const std::string& Message) override { page_.MainMessage->SetText(Message); }
  void PressResponse(int Response) override;
  void SetLeaveButtonActive(bool active) override;
  bool MenuIsEnabled() const override { return page_.Canvas->activeInHierarchy(); }

 private:
  void ShowReplies(const std::vector<std::string>& replies);
  // Shows the name and the hall, and tells whose figure it is.
  GameObject& Introduce(const CommunicationOptions& communication);
  void HideFigures();

  Menu_FactionCommunication& page_;
  // Serves only the warning in MenuEnable. MenuDisable clears it, so each opening needs a set-up
  // of its own.
  bool MenuIsSetUp_ = false;
  // The index of the reply that the back key gives while leaving is barred. Empty when the
  // dialogue names none.
  std::optional<int> backKeyReply_;
  MapCover cover_;
  PauseHold pause_;
};

void FactionCommunicationMenuManager::MenuEnable() {
  // A missing set-up is only logged: the page still opens, with whatever texts it held before.
  if (!MenuIsSetUp_) {
    Log::Warning(
        "The Menu_FactionCommunication requires SetUpCommunicationMenu(FactionCommunicationOptions Communication) to "
        "be called before the menu is enabled!");
  }
  cover_.Open(page_.Canvas);
  pause_.Take();
}

void FactionCommunicationMenuManager::MenuDisable() {
  MenuIsSetUp_ = false;
  cover_.Close();
  pause_.Release();
  HideFigures();
  // This comes last, so that if ending the communication opens another dialogue, the closing steps
  // above do not undo its set-up.
  GetSystem<IManageFactionCommunication>().EndCurrentFactionCommunication();
}

void FactionCommunicationMenuManager::SetUpCommunicationMenu(const CommunicationOptions& Communication) {
  MenuIsSetUp_ = true;
  // Must be stored before the SetLeaveButtonActive call below, which reads it to choose the back
  // key's button.
  backKeyReply_ = Communication.backKeyReply;
  ShowReplies(Communication.PossibleResponses);
  SetLeaveButtonActive(!Communication.disableLeaveButton);
  ChangeMessageText(Communication.LeaderMessage);

  // A dialogue may be set up while another is still on the page, so the earlier speaker is hidden
  // first.
  HideFigures();
  GameObject& figure = Introduce(Communication);
  figure.SetActive(true);
  Animator& animator = *figure.GetComponent<Animator>();
  // The value goes in before the trigger, because the triggered state reads it on entry to choose
  // face and gesture.
  animator.SetInteger("Expression", GetExpressionInt(Communication.Animation));
  animator.SetTrigger("Do Expression");
}

void FactionCommunicationMenuManager::PressResponse(int Response) {
  // The replies are cleared before the handler runs, so that none can be pressed twice and any new
  // ones the handler sets up stay visible.
  ShowReplies({});
  // Held here, since the handler may end its own dialogue.
  const Shared<CommunicationOptions> current = GetSystem<IManageFactionCommunication>().CurrentCommunication();
  const bool wasHandled =
      current && current->ResponseResults && Guard("A dialogue's reply", [&] { current->ResponseResults(Response); });
  // Without a current dialogue or a handler, or when Guard reports a failure, the page would be
  // left with no button at all. The leave button then gives the player a way out.
  if (!wasHandled) SetLeaveButtonActive(true);
}

// The back key leaves where the player may leave, and elsewhere gives the dialogue's no, if it has one.
void FactionCommunicationMenuManager::SetLeaveButtonActive(bool active) {
  page_.LeaveButton->SetActive(active);
  // With three reply buttons, a barred leave button and a back key reply of 1, the second reply
  // becomes the closer. An empty value, -1 or 3 falls back to the leave button, even though that
  // is hidden.
  const bool refuses = !active && backKeyReply_ && *backKeyReply_ >= 0 && *backKeyReply_ < Count(page_.ButtonResponses);
  const Ref<GameObject> closer = refuses ? page_.ButtonResponses[*backKeyReply_] : page_.LeaveButton;
  page_.object().GetComponent<BackKeyCard>()->closer = closer->GetComponent<Button>();
}

void FactionCommunicationMenuManager::ShowReplies(const std::vector<std::string>& replies) {
  if (Count(replies) > Count(page_.ButtonResponses)) {
    Log::Warning("Responses count should be less than three! Responses are being shortened to the first three.");
  }
  // The loop runs over the buttons and not the replies, so surplus replies are dropped and unused
  // buttons hidden. Two replies show buttons 0 and 1 and hide 2; an empty list hides them all.
  for (int index = 0; index < Count(page_.ButtonResponses); ++index) {
    page_.ButtonResponses[index]->SetActive(index < Count(replies));
    if (index < Count(replies)) page_.TextResponses[index]->SetText(replies[index]);
  }
}

GameObject& FactionCommunicationMenuManager::Introduce(const CommunicationOptions& communication) {
  if (const auto* leader = dynamic_cast<const FactionCommunicationOptions*>(&communication)) {
    page_.Hall->SetPicture(HallOf(leader->LeaderFaction));
    page_.LeaderTitle->SetColor(ColorOfFaction(leader->LeaderFaction));
    page_.LeaderTitle->SetText(FactionDescriptions().LeaderName(leader->LeaderFaction));
    return *page_.factionLeaderObjects.at(leader->LeaderFaction);
  }
  // Anything but a faction's dialogue must be a CustomCommunicationOptions: casting to a reference
  // throws `std::bad_cast` for another type.
  const auto& other = dynamic_cast<const CustomCommunicationOptions&>(communication);
  page_.Hall->SetPicture(HallOf(Factions::NoFaction));
  // Set back to white, since an earlier faction dialogue may have left its own colour on the
  // title.
  page_.LeaderTitle->SetColor({1, 1, 1, 1});
  page_.LeaderTitle->SetText(other.Title);
  // Here `Instructions` is the key of the speaker's figure, so it must match a name that the page
  // was built with.
  return *page_.otherCommunicationObjects.at(other.Instructions);
}

void FactionCommunicationMenuManager::HideFigures() {
  for (const auto& [faction, figure] : page_.factionLeaderObjects) figure->SetActive(false);
  for (const auto& [key, figure] : page_.otherCommunicationObjects) figure->SetActive(false);
}

// Compares with capitals only, so the caller has to convert the word first. An unknown or empty
// word gives Neutral.
Expression ExpressionOf(const std::string& word) {
  if (word == "ANGRY") return Expression::Angry;
  if (word == "HAPPY") return Expression::Happy;
  if (word == "QUESTIONING" || word == "QUESTION" || word == "CONFUSED") return Expression::Questioning;
  return word == "SAD" ? Expression::Sad : Expression::Neutral;
}

}  // namespace

// For example, "confused" becomes "CONFUSED", then Questioning, and so 3. The numbers follow the
// order of Expression, on which the page's table of faces and gestures also relies.
int GetExpressionInt(std::string_view expression) {
  const std::string word = Extension_Methods::CapitalizeAll(expression);
  Log::Info("Leader Expression: {0}", word);
  return ToInt(ExpressionOf(word));
}

Shared<IMenuManageFactionCommunicationPage> Menu_FactionCommunication::CreateManager() {
  return MakeShared<FactionCommunicationMenuManager>(*this);
}

}  // namespace Kolvane
