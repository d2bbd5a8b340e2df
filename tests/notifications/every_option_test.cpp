// Plays every option of every tree, and every reply to the dialogues that they open. A logged error fails the tree.
#include <cctype>
#include <set>

#include "factions/api/relations.h"
#include "notifications/tree_manager.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "playtest/error_watch.h"
#include "playtest/popups.h"
#include "support/event_test.h"

namespace Kolvane {
namespace {

struct Choice {
  const DecisionNode* node;
  int option;
};
using Path = std::vector<Choice>;

// Whom the player has chosen decides which dialogues open and which replies they offer, so each path is played twice.
struct Past {
  Factions rival;
  Factions ally;
};
constexpr Past kPasts[] = {{Factions::Red, Factions::Green}, {Factions::Purple, Factions::Fingerling}};

// Adds paths from the root that between them take each option of this node and of all behind it.
void CollectPaths(const DecisionGraph& tree, int index, Path path, std::set<int>& seen, std::vector<Path>& paths) {
  const DecisionNode& node = tree.nodes[index];
  for (int option = 0; option < Count(node.options); ++option) {
    path.push_back({&node, option});
    const int next = node.options[option].next;
    if (next != DecisionOption::kEndsTree && seen.insert(next).second) {
      CollectPaths(tree, next, path, seen, paths);
    } else {
      paths.push_back(path);
    }
    path.pop_back();
  }
}

class EveryOption : public EventTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {}

  // Tells how many replies the widest of its dialogues offered.
  int PlayPath(const Path& path, const Past& past, int reply) {
    NewCampaign();
    GiveThePlayerA(past);
    int mostReplies = 0;
    for (const auto& [node, option] : path) {
      ErrorWatch::SetContext(
          Format("{0}, option {1}, reply {2}, allied to {3}", node->where, option, reply, EnumName(past.ally)));
      Take(*node, option);
      mostReplies = std::max(mostReplies, AnswerEverything(reply));
    }
    // For what a result has set going, and so that the records that it wrote are saved and read again.
    PassSeconds(10);
    Reload();
    return mostReplies;
  }

 private:
  void GiveThePlayerA(const Past& past) {
    DataReference::SetDay(16);
    DataReference::SetPlayerPotatoCount(200000);
    GetSystem<IManagePlayerRivalry>().SetLocalChosenFaction(past.rival);
    GetSystem<IManagePlayerRivalry>().DecideRival();
    GetSystem<IManagePlayerAlignment>().FinalizeAlignment(past.ally);
    AnswerEverything(0);
  }

  // The node is shown outside its tree, since a test cannot wait for every condition to come true.
  void Take(const DecisionNode& node, int option) {
    const auto& results = notifications().DecisionGenerator().ResultAction();
    const bool hasClass = results.contains(node.title);
    if (hasClass) IsDue(node.title);
    Notify(NotificationOfNode(node, hasClass ? results.at(node.title) : nullptr, nullptr));
    game.Tap(Count(node.options) > 1 ? Format("Option {0}", option + 1) : "Dismiss");
  }

  int AnswerEverything(int reply) {
    int mostReplies = 0;
    AnswerPopups(game, [&](const std::string&, int count) {
      mostReplies = std::max(mostReplies, count);
      return std::min(reply, count - 1);
    });
    return mostReplies;
  }
};

TEST_P(EveryOption, CanBeTaken) {
  std::vector<Path> paths;
  std::set<int> seen;
  CollectPaths(DecisionTrees::Get(GetParam()), 0, {}, seen, paths);
  for (const Past& past : kPasts) {
    for (const Path& path : paths) {
      for (int reply = 0, replies = 1; reply < replies; ++reply) {
        replies = std::max(replies, PlayPath(path, past, reply));
      }
    }
  }
}

std::vector<std::string> TreeNames() {
  std::vector<std::string> names;
  for (const DecisionGraph& tree : DecisionTrees::All()) names.push_back(tree.name);
  return names;
}

std::string LettersOf(const testing::TestParamInfo<std::string>& tree) {
  std::string letters = tree.param;
  std::erase_if(letters, [](unsigned char letter) { return !std::isalnum(letter); });
  return letters;
}

INSTANTIATE_TEST_SUITE_P(Trees, EveryOption, testing::ValuesIn(TreeNames()), LettersOf);

}  // namespace
}  // namespace Kolvane
