#pragma once

#include "core/api/all_save_classes.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class ISaveableLegacy {
 public:
  virtual ~ISaveableLegacy() = default;
  // Writes into the records of `Game_Saver`.
  virtual void Save() = 0;
};

// Keeps the older singletons' records, and writes them over the campaign's save file on every pause and on quitting.
class Game_Saver final : public Component {
 public:
  static inline Ref<Game_Saver> Instance;

  // A file that holds no record set leaves none, and `Save` then leaves that file alone.
  void Load();
  void Save();

  Shared<AllSaveClasses> SavedClasses = MakeShared<AllSaveClasses>();

 private:
  // Before the singletons that read it.
  int CreationOrder() const override { return -50; }
  void OnCreate() override;
  void OnPause(bool) override { Save(); }
  void OnQuit() override { Save(); }
};

// Absent, with a warning, when the bytes hold anything else.
Shared<AllSaveClasses> ReadRecordSet(std::string_view bytes);

}  // namespace Kolvane
