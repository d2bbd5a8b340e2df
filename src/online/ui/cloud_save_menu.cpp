/*
 * Shows what the profile's cloud copy holds and lets the player load it or overwrite it. Taps go
 * from CloudSaveMenu to its manager and on to the profile controller, whose two signals bring the
 * outcome back: a refresh reads the copy again, a failure puts the reason on the error line.
 * Reading goes from FetchSummary through ShowAnswer to Summarise, and its result decides which
 * buttons and notices are shown. InstallCloudSaveMenu must have run in the scene before the button
 * made by CloudSaveButton is tapped.
 */
#include "online/ui/cloud_save_menu.h"

#include "core/api/menu.h"
#include "core/api/service_container.h"
#include "core/api/set_active_if.h"
#include "menu/api/profile.h"
#include "online/api/main_menu_parts.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/serialization/serializer.h"
#include "platform/services/cloud_saves.h"
#include "platform/storage/files.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class CloudSaveErrorNotification final : public Component {
 public:
  // The component sits on the menu's object and not on entireObject, so hiding the line does not
  // switch off the component that runs the timer.
  void DisplayError(const std::string& error) {
    entireObject->SetActive(true);
    errorText->SetText(error);
    StartRoutine(HideLater());
  }

  Ref<GameObject> entireObject;
  Ref<Text> errorText;

 private:
  Routine HideLater() {
    co_await RealSeconds(10);
    entireObject->SetActive(false);
  }
};

class IMenuManageCloudSave : public IMenuManager, public IUpdateable<> {
 public:
  virtual void CloudLoadGame() = 0;
  virtual void CloudSaveGame() = 0;
};

class CloudSaveMenu final : public Menu<IMenuManageCloudSave> {
 public:
  void CloudLoadGame() { Manager().CloudLoadGame(); }
  void CloudSaveGame() { Manager().CloudSaveGame(); }

  Ref<GameObject> panel, loadFromCloudButton, saveToCloudButton;
  Ref<GameObject> cloudSaveInfo, noCloudSaveAvailableNotification, pendingActionWarning;
  Ref<Text> cloudLastEdited, cloudGold, cloudPrestige, cloudCustomizationCount, cloudSkillLevels;
  Ref<CloudSaveErrorNotification> errorLine;

 private:
  Shared<IMenuManageCloudSave> CreateManager() override;
};

IHandleEncryptedData& ProfileController() { return GetController<IHandleEncryptedData>(); }

class CloudSaveMenuManagement final : public IMenuManageCloudSave {
 public:
  // The signals are connected here and not in MenuEnable, so an answer is handled even if the
  // panel has been closed meanwhile.
  explicit CloudSaveMenuManagement(CloudSaveMenu& menu) : menu_(menu) {
    ProfileController().OnCloudDataLoadedRefresh().Connect(*this, [this] { FetchSummary(); });
    ProfileController().OnCloudFailure().Connect(*this, [this](const std::string& reason) { ShowFailure(reason); });
  }

  void MenuEnable() override {
    menu_.panel->SetActive(true);
    ShowButtons(true, true);
    UpdateObject();
  }

  void MenuDisable() override { menu_.panel->SetActive(false); }

  // With a cloud game already at hand the summary is read straight away. Otherwise the open
  // request is sent, and FetchSummary runs when the refresh signal comes.
  void UpdateObject() override {
    if (ProfileController().localCloudGame()) {
      FetchSummary();
    } else {
      ProfileController().CloudOpenData();
    }
  }

  // The waiting comes first, since a request may be refused on the spot.
  void CloudLoadGame() override {
    ShowWaiting();
    ProfileController().CloudLoadData();
  }

  void CloudSaveGame() override {
    ShowWaiting();
    ProfileController().CloudWriteData(true);
  }

 private:
  void ShowButtons(bool load, bool save) {
    menu_.loadFromCloudButton->SetActive(load);
    menu_.saveToCloudButton->SetActive(save);
  }

  // Both buttons go, so that no second request can be started from here while one is pending.
  // ShowFailure, or ShowAnswer after a refresh, decides which of them return.
  void ShowWaiting() {
    ShowButtons(false, false);
    menu_.pendingActionWarning->SetActive(true);
  }

  void ShowFailure(const std::string& reason) {
    menu_.pendingActionWarning->SetActive(false);
    ShowButtons(true, true);
    menu_.errorLine->DisplayError(reason);
  }

  void FetchSummary() {
    menu_.pendingActionWarning->SetActive(true);
    const Shared<SavedGame> game = ProfileController().localCloudGame();
    // The callback holds game itself, which keeps the object alive until ShowAnswer has used it,
    // but only a Ref to the manager, which is tested because the menu may be gone when the read
    // ends.
    CloudSaves::Read(
        game,
        [self = Ref(this), game](const std::string& bytes, const std::string& error) {
          if (self) self->ShowAnswer(*game, bytes, error);
        },
        Files::kMaxSmallFileBytes);
  }

  void ShowAnswer(const SavedGame& game, const std::string& bytes, const std::string& error) {
    bool summarised = false;
    if (!error.empty()) {
      Log::Error("Reading saved game data failed with error: {0}", error);
      menu_.errorLine->DisplayError("The cloud copy could not be read.");
    } else {
      Log::Info("Saved game data has been read successfully!");
      summarised = Summarise(game, bytes);
    }
    menu_.cloudSaveInfo->SetActive(summarised);
    menu_.noCloudSaveAvailableNotification->SetActive(!summarised);
    // Loading needs a readable summary, saving only a read without error. Empty or damaged bytes
    // give (false, true), so the player can still write a new copy; a failed read gives (false,
    // false).
    ShowButtons(summarised, error.empty());
    menu_.pendingActionWarning->SetActive(false);
  }

  // Returns false for empty bytes and for bytes that do not decode. The profile is decoded into an
  // object of its own, which serves to fill the labels and is then dropped.
  bool Summarise(const SavedGame& game, const std::string& bytes) {
    if (bytes.empty()) {
      Log::Info("The saved game has no data! No need to load.");
      return false;
    }
    Shared<EncryptedData> copy;
    if (!Guard("Reading the cloud profile", [&] { copy = Deserialize<EncryptedData>(bytes); })) {
      menu_.errorLine->DisplayError("The cloud copy is damaged. Saving will replace it.");
      return false;
    }
    menu_.cloudGold->SetText(ToText(copy->goldChips));
    menu_.cloudPrestige->SetText(ToText(copy->prestige));
    menu_.cloudLastEdited->SetText(LongDateText(game.modified));
    menu_.cloudCustomizationCount->SetText(ToText(copy->FetchListOfOwnedItems().size()));
    menu_.cloudSkillLevels->SetText(ToText(copy->TotalSkillLevelNumber()));
    return true;
  }

  CloudSaveMenu& menu_;
};

// Defined down here because CloudSaveMenuManagement has to be complete first, and that class in
// turn uses the fields of CloudSaveMenu.
Shared<IMenuManageCloudSave> CloudSaveMenu::CreateManager() { return MakeShared<CloudSaveMenuManagement>(*this); }

Node Summary(CloudSaveMenu& menu) {
  return Inset(Heading().Into(menu.cloudLastEdited), StatRow("icons/prestige", "Prestige").Into(menu.cloudPrestige),
               StatRow("icons/gold_chips", "Gold chips").Into(menu.cloudGold),
               StatRow("icons/hat", "Cosmetics").Into(menu.cloudCustomizationCount),
               StatRow("icons/skills", "Skill levels").Into(menu.cloudSkillLevels),
               Caption("Loading replaces your profile with this one. Only your cosmetics are kept."));
}

}  // namespace

void InstallCloudSaveMenu(GameObject& scene) {
  auto& menu = AddObjectWith<CloudSaveMenu>(scene);
  // The error component must exist before the panel is described, because a label below is bound
  // to its two fields: the same label is both the text to set and the object to hide.
  auto& errorLine = menu.object().AddComponent<CloudSaveErrorNotification>();
  menu.errorLine = errorLine;
  Panel("Cloud Save", Icon("icons/cloud", 180).AlignSelf(Alignment::Center),
        Summary(menu).Into(menu.cloudSaveInfo).Hidden(),
        Label("There is no cloud copy of your profile to show.").Into(menu.noCloudSaveAvailableNotification).Hidden(),
        Caption("You are not signed in.").With<SetActiveIfSignedIn>([](SetActiveIf& note) { note.Enable = false; }),
        Label("Waiting for the cloud...").Italic().Into(menu.pendingActionWarning).Hidden(),
        Label().Tint(Palette::kLoss).Into(errorLine.errorText).Into(errorLine.entireObject).Hidden(),
        SecondaryButton("Load from Cloud", "icons/cloud_down")
            .Into(menu.loadFromCloudButton)
            .OnTap(menu, &CloudSaveMenu::CloudLoadGame),
        PrimaryButton("Save to Cloud", "icons/cloud_up")
            .Into(menu.saveToCloudButton)
            .OnTap(menu, &CloudSaveMenu::CloudSaveGame))
      .OnClose(menu, &CloudSaveMenu::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
}

Node CloudSaveButton() {
  // The Ref is filled when the badge is built, after this function has returned, so it lives in
  // shared storage that the tap handler keeps.
  auto reminder = MakeShared<Ref<GameObject>>();
  return RoundButton("icons/cloud", "Cloud")
      .Add(Badge().Hidden(false).With<SetActiveIfCloudSaveNeeded>().Into(*reminder))
      .OnTap([reminder] {
        SetActive(*reminder, false);
        Scenes::FindComponent<CloudSaveMenu>()->EnableMenu();
      });
}

}  // namespace Kolvane
