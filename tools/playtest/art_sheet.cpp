/*
 * Lays the game's pictures out on pages of 56 captioned cells and saves a page as an image. All()
 * walks the list of pictures once, opening a new page when the top folder changes or the page is
 * full. Save() sets the screen to the sheet's size, fills one draw list cell by cell and writes it
 * out.
 */
#include "playtest/art_sheet.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/host/host.h"
#include "platform/render/draw_list.h"
#include "platform/render/pictures.h"
#include "platform/render/screen.h"
#include "platform/storage/assets.h"

namespace Kolvane {
namespace {

constexpr WindowSize kSheetSize{1440, 1920};
constexpr int kColumns = 7;
constexpr int kRows = 8;
constexpr Vec2 kCell{1440.0f / kColumns, 1920.0f / kRows};
constexpr float kCaptionHeight = 36;
// Both the white pictures and the dark ones show against it.
constexpr Color kBackground = Color::FromRgb(0xa9b8a0);

void DrawCell(DrawList& list, const std::string& name, Vec2 corner) {
  const Rect room = Rect{corner.x, corner.y, kCell.x, kCell.y - kCaptionHeight}.Inset(4);
  const Vec2 own = Pictures::Size(name);
  // The smaller of the two ratios keeps the picture's proportions and lets it touch the room's
  // nearer bounds.
  const Vec2 size = own * std::min(room.width / own.x, room.height / own.y);
  const Vec2 topLeft = room.center() - size / 2;
  list.AddPicture(name, {topLeft.x, topLeft.y, size.x, size.y});

  const std::string caption = name.substr(name.find('/') + 1);
  Font font{.size = 20};
  // Captions shrink but do not grow: one twice as wide as its room goes from size 20 to 10.
  font.size *= std::min(1.0f, room.width / MeasureText(caption, font));
  list.AddText(caption, {room.center().x - MeasureText(caption, font) / 2, room.yMax() + 4}, {font});
}

}  // namespace

std::vector<ArtSheet> ArtSheet::All() {
  std::vector<ArtSheet> sheets;
  std::string lastFolder;
  int page = 0;
  for (const std::string& picture : Assets::List("art", ".svg")) {
    const std::string folder = picture.substr(0, picture.find('/'));
    // A folder's pictures must come one after another in the list, or its page numbers would start
    // again at 1 and repeat a name.
    if (std::exchange(lastFolder, folder) != folder) page = 0;
    // The test for page 0 comes first, so back() is not called while there are no sheets. A
    // folder's 57th picture opens its page 2.
    if (page == 0 || sheets.back().pictures.size() == kColumns * kRows) {
      sheets.push_back({Format("art-{0}-{1}", folder, ++page)});
    }
    sheets.back().pictures.push_back(picture);
  }
  return sheets;
}

void ArtSheet::Save(const std::string& path) const {
  Screen::Fit(kSheetSize.width, kSheetSize.height);
  DrawList list;
  list.Reset(Screen::size(), kBackground);
  for (int i = 0; i < std::ssize(pictures); ++i) {
    // Cells fill row by row: picture 9 goes to column 2 of row 1, both counted from 0.
    DrawCell(list, pictures[i], {i % kColumns * kCell.x, i / kColumns * kCell.y});
  }
  SaveScreenshot(list, kSheetSize, path);
}

}  // namespace Kolvane
