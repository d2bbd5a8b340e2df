#pragma once

#include <optional>
#include <string>

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace Kolvane {

struct PictureInfo;

inline constexpr float kPictureUnitsPerWorldUnit = 100;

// A picture in the world, at its own size, with its centre on the object.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(std::string picture = "", int order = 0, SortingLayer layer = SortingLayer::Default);

  // The empty name shows nothing.
  const std::string& picture() const { return name_; }
  void SetPicture(std::string picture);

  // The point of the picture that lies on the object, in fractions from its top left corner.
  void SetPivot(Vec2 pivot);
  // Stretches it to so many world units.
  void SetSize(Vec2 size);

  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;

  Color tint;
  // These mirror it about the pivot.
  bool flipX = false;
  bool flipY = false;

 private:
  std::string name_;
  const PictureInfo* picture_ = nullptr;
  Vec2 pivot_{0.5f, 0.5f};
  std::optional<Vec2> size_;
};

// Adds a child that shows a picture.
SpriteRenderer& AddSprite(GameObject& parent, std::string name, std::string picture, int order = 0,
                          Vec3 localPosition = {});

}  // namespace Kolvane
