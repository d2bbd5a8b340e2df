/*
 * Turns each cloud operation into a closure on one first-in, first-out queue, which runs it in a
 * later frame and then calls the asker's answer. The work itself is done on files in the cloud
 * folder. Attempt turns an exception in that work into the error text, so the answer is called
 * after a failure too, with a null game or no bytes.
 */
#include "platform/services/cloud_saves.h"

#include <sys/stat.h>

#include <deque>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/services/service_settings.h"
#include "platform/storage/files.h"

namespace Kolvane::CloudSaves {
namespace {

// Carries out requests in the order in which they were made, whatever scenes come and go.
class RequestQueue final : public Component {
 public:
  static void Add(std::function<void()> request) {
    static Ref<RequestQueue> queue;
    if (!queue) queue = Scenes::Roots().front()->AddChild("Cloud Saves").AddComponent<RequestQueue>();
    queue->requests_.push_back({Time::FrameCount(), std::move(request)});
  }

 private:
  struct Request {
    int64_t frame;
    std::function<void()> run;
  };

  void OnFrame() override {
    // Frame numbers in the queue do not decrease, so looking at the front is enough. A request
    // made in frame 7, even by an answer that runs in this loop, waits for frame 8, so the loop
    // ends.
    while (!requests_.empty() && requests_.front().frame < Time::FrameCount()) {
      // It leaves the queue before it runs, because running it may add requests and so change the
      // deque.
      const Request request = std::move(requests_.front());
      requests_.pop_front();
      Guard("A cloud request", request.run);
    }
  }

  std::deque<Request> requests_;
};

// Gives the text of the step's failure, if any.
std::string Attempt(const std::function<void()>& step) {
  try {
    step();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::string PathOf(const SavedGame& game) {
  if (!game.isOpen) throw FileError("The saved game is not open.");
  return ServiceSettings::cloudFolder() + "/" + game.name;
}

Shared<SavedGame> Open(const std::string& name) {
  Files::MakeFolders(ServiceSettings::cloudFolder());
  auto game = MakeShared<SavedGame>(SavedGame{.name = name, .isOpen = true});
  struct stat status;
  // Without a file `modified` keeps its default, and the game still opens.
  if (stat(PathOf(*game).c_str(), &status) == 0) game->modified = DateTime::FromUnixSeconds(status.st_mtime);
  return game;
}

}  // namespace

void OpenWithAutomaticConflictResolution(std::string name, Answer answer) {
  RequestQueue::Add([name = std::move(name), answer = std::move(answer)] {
    Shared<SavedGame> game;
    const std::string error = Attempt([&] { game = Open(name); });
    answer(game, error);
  });
}

void Read(Shared<SavedGame> game, ReadAnswer answer, std::size_t maxBytes) {
  RequestQueue::Add([game, answer = std::move(answer), maxBytes] {
    std::string bytes;
    const std::string error = Attempt([&] {
      // A missing file is not an error here: `bytes` stays empty and so does the error text.
      if (std::filesystem::exists(PathOf(*game))) bytes = Files::ReadPath(PathOf(*game), maxBytes);
    });
    answer(bytes, error);
  });
}

void Write(Shared<SavedGame> game, std::string bytes, Answer answer, TimeSpan addedPlayedTime) {
  RequestQueue::Add([game, bytes = std::move(bytes), answer = std::move(answer), addedPlayedTime] {
    Shared<SavedGame> written;
    const std::string error = Attempt([&] {
      Files::WritePath(PathOf(*game), bytes);
      written = Open(game->name);
      // Open gives a handle with the default played time, so the total is carried over from the
      // old handle: 100 ticks there and 20 added give 120. The old handle is left unchanged.
      written->playedTime = {game->playedTime.ticks + addedPlayedTime.ticks};
    });
    answer(written, error);
  });
}

}  // namespace Kolvane::CloudSaves
