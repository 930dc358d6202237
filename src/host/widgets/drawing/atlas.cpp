/*
 * Packs pictures into one square texture on shelves, rows of fixed height that fill from left to
 * right. The first request for a source at a given pixel size draws and uploads it, and later ones
 * are answered from a map. When a picture finds no room, the atlas turns full and takes no more
 * until it is cleared, which also voids the areas handed out before.
 */
#include "host/widgets/drawing/atlas.h"

#include "host/render/picture.h"
#include "host/widgets/sprite.h"
#include "host/widgets/text/distance_field.h"

namespace host {

void Atlas::Clear(int InSide) {
  if (InSide != Side) {
    Side = InSide;
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  Shelves.clear();
  Areas.clear();
  bFull = false;

  Picture white({1, 1});
  white.At(0, 0) = Picture::Pixel(255);
  // Shrunk to the middle of the texel, so that a whole box samples that one point, with the white
  // border around it.
  White = Box::Around(Add(white).Center(), Vec2(0));
}

Box Atlas::SpriteArea(const Sprite& InSprite, float InScale) {
  const Int2 size = InSprite.PixelsAt(InScale);
  // The key holds the source's address, so a source must stay alive and in place until the next
  // clearing.
  const auto [entry, bNew] = Areas.try_emplace({&InSprite, size.x, size.y});
  if (bNew && !bFull) entry->second = Add(InSprite.Rasterize(InScale));
  return entry->second;
}

Box Atlas::GlyphArea(const GreyBitmap& InField) {
  const Int2 size = InField.Size;
  const auto [entry, bNew] = Areas.try_emplace({&InField, size.x, size.y});
  if (bNew && !bFull) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
      // Turns the rows over: in a field 10 high, row 0 goes to row 9.
      for (int x = 0; x < size.x; ++x) picture.At(x, size.y - 1 - y) = Picture::Pixel(InField.Pixels[y * size.x + x]);
    }
    entry->second = Add(picture);
  }
  return entry->second;
}

Box Atlas::Add(const Picture& InPicture) {
  // The outermost texels are repeated all round, so that filtering never reaches a neighbour.
  const Int2 size = InPicture.GetSize();
  const std::optional<Int2> corner = FindRoom(size + 2);
  if (!corner) {
    bFull = true;
    return {};
  }

  Picture padded(size + 2);
  for (int y = -1; y <= size.y; ++y) {
    for (int x = -1; x <= size.x; ++x) {
      padded.At(x + 1, y + 1) = InPicture.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
    }
  }
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x + 2, size.y + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                  &padded.At(0, 0));
  return {*corner + 1, *corner + 1 + size};
}

std::optional<Int2> Atlas::FindRoom(Int2 InSize) {
  auto shelf = std::ranges::find_if(Shelves, [&](const Shelf& InShelf) {
    // A shelf may not be much too tall, or small pictures would waste it: one 20 high takes
    // shelves from 20 to 46.
    return InShelf.Height >= InSize.y && InShelf.Height <= InSize.y * 3 / 2 + 16 && InShelf.Used + InSize.x <= Side;
  });
  if (shelf == Shelves.end()) {
    const int bottom = Shelves.empty() ? 0 : Shelves.back().Bottom + Shelves.back().Height;
    // Rounded up to a multiple of 16, so that similar heights can share a shelf: 34 becomes 48.
    const int height = (InSize.y + 15) / 16 * 16;
    if (bottom + height > Side || InSize.x > Side) return std::nullopt;
    shelf = Shelves.insert(Shelves.end(), {bottom, height});
  }
  shelf->Used += InSize.x;
  return Int2(shelf->Used - InSize.x, shelf->Bottom);
}

}  // namespace host
