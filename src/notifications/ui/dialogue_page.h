#pragma once

#include <vector>

#include "core/api/menu.h"
#include "factions/api/scene_object_dictionaries.h"
#include "notifications/api/dialogue.h"

namespace Kolvane {

class Image;
class Text;

// The dialogue's page. It is opened through its manager, and so is never on the menu stack.
class Menu_FactionCommunication final : public Menu<IMenuManageFactionCommunicationPage> {
 public:
  void DoResponse(int responseNum) { Manager().PressResponse(responseNum); }

  Ref<GameObject> Canvas;
  Ref<Image> Hall;
  Ref<Text> LeaderTitle;
  Ref<Text> MainMessage;
  std::vector<Ref<GameObject>> ButtonResponses;
  std::vector<Ref<Text>> TextResponses;
  Ref<GameObject> LeaveButton;
  FactionSceneObjectDictionary factionLeaderObjects;
  StringSceneObjectDictionary otherCommunicationObjects;

 private:
  Shared<IMenuManageFactionCommunicationPage> CreateManager() override;
};

// The values of a speaker's animator parameter "Expression".
enum class Expression { Neutral, Angry, Happy, Questioning, Sad };
int GetExpressionInt(std::string_view expression);

Menu_FactionCommunication& BuildDialoguePage(GameObject& scene);

}  // namespace Kolvane
