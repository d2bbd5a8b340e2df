/*
 * Registers four checks on the decision trees: that nodes and event classes match, that something
 * arms each tree, that long sentences do not recur under another title, and that each node fits
 * its panel. Nodes and classes are joined by title alone, so a changed title breaks the link. The
 * rules that start a tree are found by searching the text of the sources and data files for its
 * quoted name. Findings are logged and the check goes on, so one run can report many, but missing
 * sources throw.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "notifications/api/decision_graph.h"
#include "notifications/api/event.h"
#include "notifications/incidents.h"
#include "notifications/tree_manager.h"
#include "notifications/ui/notification_component.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/assets.h"
#include "platform/ui/inspection.h"
#include "playtest/content.h"
#include "playtest/gallery.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

void ForEachNode(const std::function<void(const DecisionNode&)>& visit) {
  for (const DecisionGraph& tree : DecisionTrees::All()) {
    for (const DecisionNode& node : tree.nodes) visit(node);
  }
}

// ---- Classes and nodes

std::map<std::string, EventClass> ClassesByTitle() {
  std::map<std::string, EventClass> classes;
  for (const EventClass& event : EventClasses()) {
    // On a duplicate title, emplace keeps the first class and returns its entry, so the message
    // can name both files.
    const auto [entry, isNew] = classes.emplace(event.create()->NotificationTitle(), event);
    if (!isNew) Log::Error("{0}: the title \"{1}\" is taken in {2}.", event.file, entry->first, entry->second.file);
  }
  return classes;
}

// Only a red text that opens with a minus, or a green one that opens with a plus, counts as an
// effect: a green +5 does, a green 5 does not.
bool PromisesEffects(const DecisionNode& node) {
  std::string words = node.mainDesc;
  for (const DecisionOption& option : node.options) words += option.effect;
  return ContainsText(words, "<color=red>-") || ContainsText(words, "<color=green>+");
}

void CheckClasses(Driver&) {
  const std::map<std::string, EventClass> classes = ClassesByTitle();
  std::set<std::string> titles;
  ForEachNode([&](const DecisionNode& node) {
    titles.insert(node.title);
    CheckPicture(NotificationPicture(node.image), node.where);
    // A node that promises nothing may do without a class, but a class without a node is reported
    // below in any case.
    if (PromisesEffects(node) && !classes.contains(node.title)) {
      Log::Error("{0}: \"{1}\" promises effects, but no class has its title.", node.where, node.title);
    }
  });
  for (const auto& [title, event] : classes) {
    if (!titles.contains(title)) Log::Error("{0}: no tree has a node \"{1}\".", event.file, title);
  }
  for (const DecisionGraph& tree : DecisionTrees::All()) {
    if (!tree.start.empty() && !classes.contains(tree.root().title)) {
      Log::Error("{0}: the tree is armed at the start, but no class has its root's title.", tree.file);
    }
  }
}

// ---- What starts the trees

struct SourceLine {
  std::string file;
  std::string text;
};

namespace fs = std::filesystem;

// Beside the assets, or above the program when the assets checked are a copy kept elsewhere.
fs::path SourceFolder(const fs::path& assets) {
  // With an error code, a path that is absent or unreadable gives false instead of an exception,
  // so the search can go on.
  std::error_code ignored;
  if (fs::is_directory(assets.parent_path() / "src", ignored)) return assets.parent_path() / "src";
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  // For a program at /a/b/game this tries /a/b and then /a, and stops at the root, which has no
  // relative path. If the link cannot be read, the path is empty and the loop does not run.
  for (fs::path place = program.parent_path(); place.has_relative_path(); place = place.parent_path()) {
    // Asks for the inner folder too, so that an unrelated src further up is not taken for the
    // game's.
    if (fs::is_directory(place / "src" / "notifications", ignored)) return place / "src";
  }
  throw Error("The game's sources are not beside the assets or above the program, so no rule can be read.");
}

// Rules name their trees in quotation marks, in the code or in its data.
std::vector<SourceLine> LinesWithQuotes() {
  // Made canonical so that parent_path gives the true parent even if the folder was given as a
  // relative path or a link.
  const fs::path assets = fs::canonical(Assets::folder());
  std::vector<SourceLine> lines;
  for (const fs::path& folder : {assets / "data", SourceFolder(assets)}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) {
        // An event that hands its title to its base class quotes a name without starting anything.
        // Lines that look like such an initialiser are left out, or a tree with the same name
        // would seem to be armed.
        const bool givesEventTitle = ContainsText(line, "() : ") || Trim(line).starts_with(": ");
        if (!ContainsText(line, "\"") || givesEventTitle || Trim(line).starts_with("//")) continue;
        // The path is taken from the folder's parent, so a report begins with data/ or src/.
        lines.push_back({entry.path().lexically_relative(folder.parent_path()).string(), line});
      }
    }
  }
  return lines;
}

void CheckTreeExists(std::string_view name, std::string_view user) {
  if (!DecisionTrees::Find(name)) Log::Error("{0}: there is no tree \"{1}\".", user, name);
}

void CheckNamedTrees(const SourceLine& line) {
  // The opening quote belongs to the pattern, so a call with a variable is passed over. From
  // StartTree("Plague") the text up to the next quote, Plague, is looked up.
  for (const std::string_view call : {"StartTree(\"", "ArmTree(\""}) {
    const std::size_t at = line.text.find(call);
    if (at != std::string::npos) CheckTreeExists(Split(line.text.substr(at + call.size()), '"').front(), line.file);
  }
}

void CheckStarts(Driver&) {
  const std::vector<SourceLine> lines = LinesWithQuotes();
  for (const SourceLine& line : lines) CheckNamedTrees(line);
  for (IncidentType incident : EnumValues<IncidentType>()) {
    if (!TreeOfIncident(incident).empty()) CheckTreeExists(TreeOfIncident(incident), Format("Incident {0}", incident));
  }
  for (const DecisionGraph& tree : DecisionTrees::All()) {
    // The quotes on both sides keep a tree named War from being found in "War Council".
    const std::string quoted = Format("\"{0}\"", tree.name);
    const auto namesTree = [&](const SourceLine& line) { return ContainsText(line.text, quoted); };
    if (tree.start.empty() && std::ranges::none_of(lines, namesTree)) {
      Log::Error("{0}: nothing arms this tree: it has no start, and no rule names {1}.", tree.file, quoted);
    }
  }
}

// ---- The words

void CheckSentences(Driver&) {
  // In bytes, after trimming: a sentence of 24 may recur, one of 25 is compared.
  constexpr std::size_t kShortestSentence = 25;
  std::map<std::string, const DecisionNode*> firstUses;
  ForEachNode([&](const DecisionNode& node) {
    // Only the first line is compared. Without a line break find returns npos, and substr takes
    // the whole text.
    const std::string story = node.mainDesc.substr(0, node.mainDesc.find('\n'));
    for (const std::string& part : Split(Replace(Replace(story, "!", "."), "?", "."), '.')) {
      const std::string sentence(Trim(part));
      if (sentence.size() < kShortestSentence) continue;
      // For a known sentence emplace returns the earlier entry, so this is the node that used it
      // first, or else the present one. Nodes of the same title may share their sentences.
      const DecisionNode& first = *firstUses.emplace(sentence, &node).first->second;
      if (first.title != node.title) Log::Error("{0}: \"{1}\" is also in {2}.", node.where, sentence, first.where);
    }
  });
}

// On the shortest canvas, and without scrolling.
void CheckFit(Driver& game) {
  EmptyStage(game);
  // One panel serves for all nodes: it is shown once and then refilled.
  NotificationComponent& panel = BuildNotificationPanel(*Stack().Layer(UiLayer::Notifications).Build());
  panel.object().SetActive(true);
  game.Wait(1);
  ForEachNode([&](const DecisionNode& node) {
    panel.Fill(NotificationOfNode(node, {}, nullptr));
    for (const std::string& fault : Ui::LayoutFaults()) Log::Error("{0}: {1}", node.where, fault);
    // How far the content can be scrolled is how much of it does not fit, so zero is the only good
    // answer.
    const float excess = panel.object().GetComponentInChildren<ScrollView>()->maxScroll().y;
    if (excess > 0) Log::Error("{0}: \"{1}\" is {2:0} too tall for its panel.", node.where, node.title, excess);
  });
}

const Register<ContentCheck> kClasses({"notifications-classes", CheckClasses});
const Register<ContentCheck> kStarts({"notifications-starts", CheckStarts});
const Register<ContentCheck> kSentences({"notifications-sentences", CheckSentences});
const Register<ContentCheck> kFit({"notifications-fit", CheckFit});

}  // namespace
}  // namespace Kolvane
