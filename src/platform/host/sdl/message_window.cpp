#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/host/host.h"
#include "platform/host/sdl/painter.h"
#include "platform/host/sdl/video.h"
#include "platform/render/draw_list.h"
#include "platform/ui/rich_text.h"

namespace Kolvane {
namespace {

using Clock = std::chrono::steady_clock;

// Counted from the call, so that the window is gone on time however slowly the display answers.
constexpr auto kShownFor = std::chrono::milliseconds(1500);
// Sizes in the window's pixels: those of a game window 540 pixels wide.
constexpr int kWidest = 440;
constexpr float kMargin = 20;
constexpr Font kHeading{FontWeight::Black, 26};
constexpr Font kBody{FontWeight::Bold, 19};
constexpr float kLineSpacing = 1.08f;

// What the window shows, laid out in its pixels.
struct Message {
  DrawList list;
  float width;
  float height;
};

Message LayOut(const std::string& title, const std::string& text, const MessageLook& look, float width) {
  const WrappedText wrapped = WrapText({{.text = text}}, kBody, width - 2 * kMargin);
  const float banner = kHeading.lineHeight() + kMargin;
  const float step = kBody.lineHeight() * kLineSpacing;
  const auto lines = static_cast<float>(wrapped.lines.size());
  Message message{.width = width, .height = std::ceil(banner + 2 * kMargin + kBody.lineHeight() + step * (lines - 1))};
  DrawList& list = message.list;
  list.Reset({width, message.height}, look.paper);
  list.AddBox({0, 0, width, banner}, {.fill = look.banner});
  const GlyphStyle heading{.font = kHeading, .color = kWhite, .outline = look.ink, .outlineWidth = 2};
  list.AddText(title, {(width - MeasureText(title, kHeading)) / 2, kMargin / 2}, heading);
  float y = banner + kMargin;
  for (const TextLine& line : wrapped.lines) {
    for (const TextRun& run : line.runs) {
      list.AddText(run.text, {(width - line.width) / 2 + run.x, y}, {.font = kBody, .color = look.ink});
    }
    y += step;
  }
  list.AddBox({0, 0, width, message.height}, {.fill = kClear, .outline = look.ink, .outlineWidth = 3});
  return message;
}

// Narrower than the display, so that a long text wraps instead of running off a small screen.
float WidthForDisplay() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  return static_cast<float>(std::min(kWidest, usable.w - 2 * static_cast<int>(kMargin)));
}

bool Dismisses(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      return true;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_CLOSE;
    default:
      return false;
  }
}

void Show(const Message& message, const std::string& title, Clock::time_point until) {
  const SdlWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(message.width), static_cast<int>(message.height), 0));
  if (!window) ThrowSdlError("The window cannot be opened");
  // SDL's own renderer draws one still picture in no time, and spares loading a graphics driver for it; so does
  // showing its frames through the display server instead of OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SdlRenderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) ThrowSdlError("The window cannot be drawn in");
  Painter painter(renderer.get());
  for (SDL_Event event{}; !Dismisses(event);) {
    // Again after each event, since one may be the window coming into view.
    painter.Paint(message.list, {0, 0, message.width, message.height}, 1);
    SDL_RenderPresent(renderer.get());
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 0) return;
  }
}

}  // namespace

void ShowMessageWindow(const std::string& title, const std::string& text, const MessageLook& look) {
  const Clock::time_point until = Clock::now() + kShownFor;
  try {
    const Video video;
    Show(LayOut(title, text, look, WidthForDisplay()), title, until);
  } catch (const Error&) {
    // Without a display, or a font, the terminal's line is all there is.
  }
}

}  // namespace Kolvane
