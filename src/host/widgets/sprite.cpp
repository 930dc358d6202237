/*
 * Turns SVG source into pixels in two stages. Read keeps the whole source and takes the size and
 * border from the opening svg tag, without rendering. Rasterize then renders the kept source anew
 * on each call, so it needs a successful Read first and can serve different scales.
 */
#include "host/widgets/sprite.h"

#include <SDL_image.h>

#include <locale>
#include <memory>
#include <sstream>
#include <vector>

#include "host/core/log.h"
#include "host/core/text.h"
#include "host/render/picture.h"
#include "host/scene/assets.h"

namespace host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Red, green, blue and alpha bytes, the top row first.
Surface Render(const std::string& InSource, Int2 InSize) {
  // The stream reads InSource in place without copying it, so the string must outlive the stream.
  // The loader does not close the stream, hence the explicit close.
  SDL_RWops* stream = SDL_RWFromConstMem(InSource.data(), static_cast<int>(InSource.size()));
  Surface surface(IMG_LoadSizedSVG_RW(stream, InSize.x, InSize.y), SDL_FreeSurface);
  SDL_RWclose(stream);
  return surface;
}

/// The numbers in an attribute of a tag; none when it has no such attribute.
std::vector<float> NumbersIn(std::string_view InTag, const std::string& InAttribute) {
  const size_t name = InTag.find(InAttribute + "=");
  if (name == std::string_view::npos) return {};

  // Skips the name, the equals sign and the opening quote: 7 + 2 characters for viewBox. The limit
  // matters because substr throws when it starts beyond the end.
  const size_t value = std::min(name + InAttribute.size() + 2, InTag.size());
  std::istringstream stream(ReplaceAll(InTag.substr(value), ",", " "));
  // With the classic locale a point is the decimal sign, whatever the global locale is. Reading
  // then stops by itself at the closing quote.
  stream.imbue(std::locale::classic());
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

}  // namespace

bool Sprite::Read(const std::string& InFileText) {
  Source = InFileText;
  const std::string problem = ReadMeasures();
  if (!problem.empty()) Assets::Get().LogFault(fmt::format("{}: {}", Path(), problem));
  return problem.empty();
}

std::string Sprite::ReadMeasures() {
  const size_t start = Source.find("<svg");
  if (start == std::string::npos || Source.find("</svg>", start) == std::string::npos) return "not a whole SVG picture";
  const std::string_view tag = std::string_view(Source).substr(start, Source.find('>', start) - start);

  const std::vector<float> viewBox = NumbersIn(tag, "viewBox");
  if (viewBox.size() != 4 || viewBox[2] <= 0 || viewBox[3] <= 0) return "the picture needs a viewBox with a size";
  Size = {viewBox[2], viewBox[3]};

  if (tag.find("data-border") == std::string_view::npos) return {};
  std::vector<float> border = NumbersIn(tag, "data-border");
  if (border.size() == 1) border.resize(4, border[0]);
  if (border.size() != 4 || std::ranges::min(border) < 0) return "data-border needs one width or four";
  Border = {border[0], border[1], border[2], border[3]};
  // The edges must leave some middle to stretch: in a 128 by 144 picture, borders 44 46 44 62
  // leave 40 by 36.
  if (Border[0] + Border[2] >= Size.x || Border[1] + Border[3] >= Size.y) return "data-border leaves no middle";
  return {};
}

Picture Sprite::Rasterize(float InScale) const {
  const Int2 size = PixelsAt(InScale);
  Picture picture(size);
  const Surface surface = Render(Source, size);
  if (!surface) {
    LogError("{}: {}", Path(), IMG_GetError());
    return picture;
  }

  // The rasteriser keeps the aspect, and may round a side the other way.
  for (int y = 0; y < std::min(size.y, surface->h); ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < std::min(size.x, surface->w); ++x) {
      const uint8_t* pixel = row + 4 * x;
      // Adding 127 rounds to the nearest: 255 at alpha 128 gives 32767 / 255 = 128.
      const auto weigh = [&](int InChannel) { return (pixel[InChannel] * pixel[3] + 127) / 255; };
      // The surface has its top row first and the picture its bottom row, so rows are flipped.
      picture.At(x, size.y - 1 - y) = Picture::Pixel(weigh(0), weigh(1), weigh(2), pixel[3]);
    }
  }
  return picture;
}

}  // namespace host
