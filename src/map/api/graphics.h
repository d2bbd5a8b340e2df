#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Kolvane {

class Renderer;

// A group of renderers that hides and shows with a province.
class IGraphics {
 public:
  virtual ~IGraphics() = default;
  virtual const std::vector<Ref<Renderer>>& GetRenderers() const = 0;
};

class IGraphicContainer {
 public:
  virtual ~IGraphicContainer() = default;
  virtual const std::vector<Ref<IGraphics>>& GetGraphics() const = 0;
  virtual void AddGraphics(IGraphics& graphic) = 0;
};

class IGraphicHider : public IGraphicContainer {
 public:
  virtual void HideGraphics() = 0;
  virtual void ShowGraphics() = 0;
  virtual bool IsShown() const = 0;
};

class IGraphicCoverer : public IGraphicHider {
 public:
  // Hides it and brings its fog back.
  virtual void CoverGraphics() = 0;
};

// Goes on anything placed on a province, so that its renderers hide under the fog and under menus.
class Renderer_Reference_Component : public Component, public IGraphics {
 public:
  const std::vector<Ref<Renderer>>& GetRenderers() const override { return GraphicsList; }

  std::vector<Ref<Renderer>> GraphicsList;

 protected:
  void OnCreate() override;
};

// Lists the renderers of its object and of everything below it by itself.
class Automatic_Renderer_Reference_Component : public Renderer_Reference_Component {
 protected:
  void OnCreate() override;
  void OnChildrenChanged() override;
};

// For what lies on the map but belongs to no province: hides the renderers of its object and below under menus.
class HiddenUnderMenus : public Component {
 private:
  void OnLateFrame() override;

  bool hidden_ = false;
};

}  // namespace Kolvane
