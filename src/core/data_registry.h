#pragma once

#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Kolvane {

// Holds the records that `GetData` hands out, and saves the campaign when the application loses focus, resumes or
// quits. The first one survives scene loads; a later one destroys itself.
class DataHandler final : public Component, public IErrorLoggable {
 public:
  static inline Ref<DataHandler> Instance;

  // The save service calls this once it has its records.
  static void InitializeData(IGameSaver& Saver);
  static IDataReturnable& GetData(const std::type_info& type);
  // For debugging.
  static void MakePurpleNukeWorthy();

  bool HasRecords() const { return !dataView_.empty(); }
  std::string ClassLogableInfo() const override;

 private:
  // Before the services start.
  int CreationOrder() const override { return -200; }
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnSceneLoaded(const SceneInfo& scene) override;
  void SaveOn(std::string_view notification);

  std::vector<Shared<IDataReturnable>> dataView_;
  Ref<IGameSaver> gameSaver_;
};

}  // namespace Kolvane
