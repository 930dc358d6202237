/*
 * Loads one typeface through SDL_ttf and serves measures and distance fields from it. Face holds
 * the library handle and works in pixels at TraceSize; Font divides by TraceSize and caches the
 * results by code point. A glyph's advance is looked up by GlyphOf, while the costlier tracing
 * waits until ShapeOf first asks for it.
 */
#include "host/widgets/text/font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

namespace host {
namespace {

/// Glyphs are measured and traced this many pixels high.
constexpr int TraceSize = 128;
// 0.1875 * 128 = 24 pixels on each side, so that the field can fall to 0 within its own bitmap.
constexpr int Padding = static_cast<int>(Font::Reach * TraceSize);

std::filesystem::path FindTypeface() {
  for (const char* folder : {"/usr/share/fonts/truetype/play", "/usr/share/fonts", "/usr/local/share/fonts"}) {
    // With an error code the iterator does not throw: a missing or unreadable folder just ends its
    // own search, and the next one is tried. An empty path means that nothing was found.
    std::error_code unreadable;
    std::filesystem::recursive_directory_iterator entry(folder, unreadable), end;
    for (; !unreadable && entry != end; entry.increment(unreadable)) {
      if (entry->path().filename() == "Play-Bold.ttf") return entry->path();
    }
  }
  return {};
}

uint8_t AlphaAt(const SDL_Surface& InSurface, int InX, int InY) {
  const auto* row = static_cast<const uint8_t*>(InSurface.pixels) + InY * InSurface.pitch;
  // The pitch counts bytes and InX whole 32-bit pixels, whose top byte is the alpha in the ARGB
  // surfaces that SDL_ttf blends.
  return reinterpret_cast<const uint32_t*>(row)[InX] >> 24;
}

/// The pixels that have any ink, counted from the top left.
Box InkOf(const SDL_Surface& InSurface) {
  // Starts inside out, so that the first inked pixel sets both corners. Max is exclusive, hence
  // the + 1 below.
  Box ink{{InSurface.w, InSurface.h}, {0, 0}};
  for (int y = 0; y < InSurface.h; ++y) {
    for (int x = 0; x < InSurface.w; ++x) {
      if (AlphaAt(InSurface, x, y))
        ink = {glm::min(ink.Min, glm::vec2(x, y)), glm::max(ink.Max, glm::vec2(x + 1, y + 1))};
    }
  }
  return ink;
}

}  // namespace

struct Font::Face {
  struct Metrics {
    int Left = 0, Right = 0, Bottom = 0, Top = 0, Advance = 0;
  };

  Face() {
    if (TTF_Init() == 0) Handle = TTF_OpenFont(FindTypeface().c_str(), TraceSize);
    if (!Handle) {
      // A constructor that throws gets no destructor call, so the library has to be shut down
      // here.
      TTF_Quit();
      throw std::runtime_error("The font Play Bold (Play-Bold.ttf) was not found: install the package fonts-play.");
    }
    TTF_SetFontHinting(Handle, TTF_HINTING_NONE);
  }
  // A copy would close the same handle twice.
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(Handle);
    TTF_Quit();
  }

  Metrics Measure(char32_t InCode) const {
    Metrics metrics;
    TTF_GlyphMetrics32(Handle, InCode, &metrics.Left, &metrics.Right, &metrics.Bottom, &metrics.Top, &metrics.Advance);
    return metrics;
  }

  GlyphShape Trace(char32_t InCode) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(Handle, InCode, {255, 255, 255, 255}), SDL_FreeSurface);
    const Box ink = surface ? InkOf(*surface) : Box();
    if (ink.IsEmpty()) return {};

    const glm::ivec2 first(ink.Min), size(ink.Size());
    // Rounds the ink up to even sides, as MakeDistanceField needs: 61 by 93 becomes 62 by 94, and
    // 110 by 142 with padding.
    GreyBitmap coverage{.Size = (size + 1) / 2 * 2 + 2 * Padding};
    coverage.Pixels.resize(coverage.Size.x * coverage.Size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        coverage.Pixels[(y + Padding) * coverage.Size.x + x + Padding] = AlphaAt(*surface, first.x + x, first.y + y);
      }
    }

    // The surface starts at the pen and the font's ascent, unless the glyph juts out beyond them.
    const Metrics metrics = Measure(InCode);
    const float left = std::min(metrics.Left, 0) + first.x - Padding;
    // Rows count down and the bounds go up from the baseline. With an ascent of 120 and ink from
    // row 30, the ink's top is at 90 and the padded top at 114.
    const float top = std::max(metrics.Top, TTF_FontAscent(Handle)) - first.y + Padding;
    const Box pixels{{left, top - coverage.Size.y}, {left + coverage.Size.x, top}};
    return {MakeDistanceField(coverage, Padding), {pixels.Min / float{TraceSize}, pixels.Max / float{TraceSize}}};
  }

  TTF_Font* Handle = nullptr;
};

// Typeface is declared before CapitalTop and so is built first, which the measuring here relies
// on.
Font::Font() : Typeface(std::make_unique<Face>()), CapitalTop(Typeface->Measure('H').Top / float{TraceSize}) {}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t InCode) {
  // References into an unordered_map survive its growth, so layouts can keep pointers to these
  // glyphs.
  const auto [entry, bNew] = Glyphs.try_emplace(InCode);
  if (bNew) entry->second = {InCode, Typeface->Measure(InCode).Advance / float{TraceSize}};
  return entry->second;
}

const GlyphShape& Font::ShapeOf(const Glyph& InGlyph) {
  const auto [entry, bNew] = Shapes.try_emplace(InGlyph.Code);
  // Spaces and control characters keep an empty shape, which the painter skips.
  if (bNew && InGlyph.Code > ' ') entry->second = Typeface->Trace(InGlyph.Code);
  return entry->second;
}

float Font::Kerning(char32_t InLeft, char32_t InRight) const {
  return TTF_GetFontKerningSizeGlyphs32(Typeface->Handle, InLeft, InRight) / float{TraceSize};
}

}  // namespace host
