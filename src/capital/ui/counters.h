#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

// The top bar's read-outs. They only read the campaign, and each writes its widget once as it starts.
namespace Kolvane {

class Animator;
class Image;

// Keeps the text on its object in step with a value, frame by frame, also while the game is held.
class UpdateStringText : public Component {
 protected:
  Ref<Text> objectText;

 private:
  virtual bool PreviousValueIsEqual() const = 0;
  // Remembers the current value and returns its text.
  virtual std::string WriteToText() = 0;
  void OnStart() override;
  void OnFrame() override;
};

// A counter whose text is one value, or a value and its total: "2/3".
class UpdateCountText : public UpdateStringText {
 protected:
  struct Reading {
    int value = 0;
    std::optional<int> total;
    bool operator==(const Reading&) const = default;
  };

 private:
  virtual Reading Read() const = 0;
  virtual void OnChanged(int /*value*/) {}
  bool PreviousValueIsEqual() const final { return Read() == previous_; }
  std::string WriteToText() final;

  Reading previous_;
};

class UpdateBuilderText final : public UpdateCountText {
  Reading Read() const override;
};

// Free development, written as every other figure of development is.
class UpdateDevelopmentText final : public UpdateStringText {
  bool PreviousValueIsEqual() const override;
  std::string WriteToText() override;

  float previousFreeDev = 0;
};

class UpdatePlayerHealthText final : public UpdateCountText {
  Reading Read() const override;
};

class UpdateSpyText final : public UpdateCountText {
  Reading Read() const override;
};

class UpdateHappinessText final : public UpdateCountText {
 public:
  Ref<Image> happyImage;
  std::array<std::string, 4> happySprites;  // the happiest first

 private:
  Reading Read() const override;
  void OnChanged(int happiness) override;
};

// Red while the potatoes would not outlast two sacrifices.
class UpdatePotatoText final : public UpdateCountText {
 public:
  Ref<Animator> potatoChangeAnimator;

 private:
  Reading Read() const override;
  void OnChanged(int potatoes) override;
};

// Shows the coming sacrifice in the text on its object.
class EachSecondUpdateSacrifice final : public Component {
  void OnStart() override;
};

class DayTimeUpdateText final : public Text {
  void OnStart() override;
};

// The seconds left in the day.
class WorldTimeUpdateText final : public Text {
  void OnStart() override;
};

// Shows the deity's symbol in the image on its object.
class SacrificeIconInitializer final : public Component {
 public:
  std::vector<std::string> deitySymbols;  // by deity code

 private:
  void OnStart() override;
};

// Shows an indicator while the capital is attacked. It must stand on an object that stays active.
class CheckForSiege final : public Component {
 public:
  Ref<GameObject> thingToEnableDisable;

 private:
  void OnFrame() override;
};

// Writes a value of the remote configuration, once that has arrived.
class SetTextFromCloudKey final : public Component {
 public:
  std::string cloudKey;
  Ref<Text> text;

 private:
  void OnStart() override { StartRoutine(WriteOnArrival()); }
  Routine WriteOnArrival();
};

}  // namespace Kolvane
