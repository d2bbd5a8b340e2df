/*
 * Sets up the news service and a page that lists its items. The first opening of the page starts
 * BuildList, which waits for the download to end and then makes one card per item; later openings
 * show the same cards again. The badge on the news button is shared: NewsBadgeLink gives it to
 * both the service and the menu, and the menu clears it when opened.
 */
#include "online/ui/news_menu.h"

#include "core/api/menu.h"
#include "core/api/set_active_if.h"
#include "online/api/main_menu_parts.h"
#include "online/game_server.h"
#include "online/news/news_fetcher.h"
#include "platform/host/application.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// One entry of the list.
class News_Component final : public Component {
 public:
  void Initialize(Shared<NewsClass> news) {
    newsClass = news;
    title->SetText(news->Title);
    description->SetText(news->Description);
    goToLinkButton->SetVisible(!news->Link.empty());
    // The stored id only rises here, whatever the order of the items: with 7 stored, item 5
    // changes nothing and item 9 makes it 9.
    if (Preferences::GetInt(kLatestSeenNewsKey) < news->Id) Preferences::SetInt(kLatestSeenNewsKey, news->Id);
  }

  void GoToLink() { Application::OpenUrl(newsClass->Link); }

  Ref<GameObject> panel, pictureFrame;
  Ref<Text> title, description;
  Ref<Image> image;
  Ref<Button> goToLinkButton;
  Shared<NewsClass> newsClass;

 private:
  // Not a routine, which would end if the screen were closed before the picture came.
  void OnFrame() override {
    // The picture may arrive after the text, so the entry looks for it every frame and switches
    // itself off once it is shown.
    if (newsClass->imageTex.empty()) return;
    image->SetPicture(newsClass->imageTex);
    pictureFrame->SetActive(true);
    SetEnabled(false);
  }
};

News_Component& AddEntry(Widget& list) {
  // The component is put on the card first, because the Into and OnTap calls below need its
  // fields.
  auto& entry = Card().Build(list)->AddComponent<News_Component>();
  Column(FramedPicture().Into(entry.image).Into(entry.pictureFrame).Hidden(),
         Heading().Plain().Left().Into(entry.title), Label().Plain().Left().Into(entry.description),
         SecondaryButton("Read More", "icons/link").Into(entry.goToLinkButton).OnTap(entry, &News_Component::GoToLink))
      .Into(entry.panel)
      .Build(entry);
  return entry;
}

class IMenuManageNews : public IMenuManager {};

class News_Menu final : public Menu<IMenuManageNews> {
 public:
  Ref<GameObject> panel, notificationObject;
  Ref<Widget> Content, notice;
  Ref<Text> noticeText;

 private:
  Shared<IMenuManageNews> CreateManager() override;
};

class NewsMenuManagement final : public IMenuManageNews {
 public:
  explicit NewsMenuManagement(News_Menu& menu) : newsMenu_(menu) {}

  void MenuEnable() override {
    newsMenu_.panel->SetActive(true);
    // The exchange returns the old flag, so only the first opening starts the routine and the
    // cards are not made twice.
    if (!std::exchange(newsSetUp_, true)) newsMenu_.StartRoutine(BuildList());
    SetActive(newsMenu_.notificationObject, false);
  }

  void MenuDisable() override { newsMenu_.panel->SetActive(false); }

 private:
  Routine BuildList() {
    INewsSystem& news = GetSystem<INewsSystem>();
    auto ended = Until([&news] { return news.DownloadEnded(); });
    co_await ended;
    for (const Shared<NewsClass>& item : news.GetNews()) AddEntry(*newsMenu_.Content).Initialize(item);
    // The notice reads "Fetching the news..." until here. Its new text matters only if the list is
    // empty, as the notice is hidden otherwise.
    newsMenu_.noticeText->SetText(GameServer::IsOffline()
                                      ? "The game is offline, so the town crier has nothing to shout."
                                      : "No news has reached the kingdom.");
    newsMenu_.notice->SetVisible(news.GetNews().empty());
    // The download may end after the page was closed; the badge is then left as it is, so that it
    // can still point to unread news.
    if (newsMenu_.panel->activeSelf()) SetActive(newsMenu_.notificationObject, false);
  }

  News_Menu& newsMenu_;
  bool newsSetUp_ = false;
};

Shared<IMenuManageNews> News_Menu::CreateManager() { return MakeShared<NewsMenuManagement>(*this); }

// Hands the button's badge to the service and the screen, wherever in the scene those were built.
class NewsBadgeLink final : public Component {
  void OnCreate() override {
    // Both lookups are used at once, so InstallNews must have put the service and the menu in the
    // scene before the badge is created.
    Scenes::FindComponent<NewsSystemContainer>()->notificationObject = object();
    Scenes::FindComponent<News_Menu>()->notificationObject = object();
  }
};

}  // namespace

void InstallNews(GameObject& scene) {
  AddSystem<NewsSystemContainer>(scene);
  auto& menu = AddObjectWith<News_Menu>(scene);
  Page("News",
       Column(
           Icon("icons/news", 240), Label("Fetching the news...").Into(menu.noticeText),
           Caption("This device has no network connection.").With<SetActiveIfInternetReachable>([](SetActiveIf& note) {
             note.Enable = false;
           }))
           .Align(Alignment::Center)
           .Margin(0, 200, 0, 0)
           .Into(menu.notice),
       Scroll().Into(menu.Content))
      .OnClose(menu, &News_Menu::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
}

Node NewsButton() {
  return RoundButton("icons/news", "News").Add(Badge().Name("News Badge").With<NewsBadgeLink>()).OnTap([] {
    Scenes::FindComponent<News_Menu>()->EnableMenu();
  });
}

}  // namespace Kolvane
