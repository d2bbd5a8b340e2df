/*
 * Draws one picture at its own size or a set one, looking up the name only when it changes.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/pictures.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

SpriteRenderer::SpriteRenderer(std::string picture, int order, SortingLayer layer) {
  SetPicture(std::move(picture));
  sortingOrder = order;
  sortingLayer = layer;
}

void SpriteRenderer::SetPicture(std::string picture) {
  if (picture == name_) return;
  name_ = std::move(picture);
  picture_ = Pictures::Find(name_);
}

void SpriteRenderer::SetPivot(Vec2 pivot) { pivot_ = pivot; }
void SpriteRenderer::SetSize(Vec2 size) { size_ = size; }

Rect SpriteRenderer::LocalBounds() const {
  if (!picture_) return {};
  const Vec2 size = size_.value_or(picture_->viewBox.size() / kPictureUnitsPerWorldUnit);
  // A flip also mirrors the pivot's share, so that the same point of the picture stays on the
  // object. A viewBox 200 wide is 2 world units; with a pivot of 0.25 the left edge is at -0.5, or
  // at -1.5 when flipped.
  return {-size.x * (flipX ? 1 - pivot_.x : pivot_.x), -size.y * (flipY ? 1 - pivot_.y : pivot_.y), size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list) {
  list.AddPicture(picture_, LocalBounds(), {.tint = tint, .flipX = flipX, .flipY = flipY});
}

SpriteRenderer& AddSprite(GameObject& parent, std::string name, std::string picture, int order, Vec3 localPosition) {
  return parent.AddChild(std::move(name), localPosition).AddComponent<SpriteRenderer>(std::move(picture), order);
}

}  // namespace Kolvane
