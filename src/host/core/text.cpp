/*
 * Parses and formats numbers, colours and Base64, and takes texts apart. The functions share no
 * mutable state; ParseInt and ParseColor both go through ParseWhole. Failed parsing gives nullopt,
 * while TakeCodePoint, which eats its input from the front, gives a replacement character.
 */
#include "host/core/text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>

namespace host {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class T>
std::optional<T> ParseWhole(std::string_view InText, int InBase) {
  T value{};
  const char* end = InText.data() + InText.size();
  const auto [stop, error] = std::from_chars(InText.data(), end, value, InBase);
  // Reaching the end matters as much as the error code: from_chars reads "12px" as 12 and stops at
  // the p.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

// Negative zero equals 0 too, so it prints as 0 and not as -0.
std::string FormatFloat(float InValue) { return fmt::format("{:.7G}", InValue == 0 ? 0.f : InValue); }

std::optional<int> ParseInt(std::string_view InText) { return ParseWhole<int>(InText, 10); }

std::optional<Color> ParseColor(std::string_view InText) {
  if (!InText.starts_with('#') || (InText.size() != 7 && InText.size() != 9)) return std::nullopt;
  const std::optional<std::uint32_t> digits = ParseWhole<std::uint32_t>(InText.substr(1), 16);
  if (!digits) return std::nullopt;
  // Six digits get an opaque alpha: #FF8000 becomes 0xFF8000FF.
  const std::uint32_t rgba = InText.size() == 7 ? *digits << 8 | 0xFF : *digits;
  return Color::From(Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.f);
}

std::string_view Trim(std::string_view InText) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const std::size_t first = InText.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return InText.substr(first, InText.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view InText, char InSeparator) {
  // One piece exists from the start, so an empty text gives one empty piece and "a,,b" gives
  // three.
  std::vector<std::string> pieces(1);
  for (const char character : InText) {
    if (character == InSeparator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string ReplaceAll(std::string_view InText, std::string_view InWhat, std::string_view InWith) {
  std::string result;
  // An empty InWhat would match at 0 for ever. Replaced text is not searched again: turning "aa"
  // into "b" makes "aaa" into "ba".
  for (std::size_t at; !InWhat.empty() && (at = InText.find(InWhat)) != std::string_view::npos;) {
    result.append(InText.substr(0, at)).append(InWith);
    InText.remove_prefix(at + InWhat.size());
  }
  return result.append(InText);
}

char32_t TakeCodePoint(std::string_view& InOutText) {
  constexpr char32_t Malformed = 0xFFFD;
  const auto lead = static_cast<unsigned char>(InOutText.front());
  InOutText.remove_prefix(1);
  // The leading ones give the sequence's length: 3 for 0xE2, 0 for ASCII, and 1 for a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Malformed;
  char32_t codePoint = lead & 0x7F >> length;
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, to be read as the start of the next
    // character.
    if (InOutText.empty() || (InOutText.front() & 0xC0) != 0x80) return Malformed;
    codePoint = codePoint << 6 | (InOutText.front() & 0x3F);
    InOutText.remove_prefix(1);
  }
  return codePoint;
}

std::string ToBase64(std::string_view InBytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : InBytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6;) text += Base64Digits[bits >> (bitCount -= 6) & 63];
  }
  // The last 2 or 4 bits are filled up with zeros: "A" is 01000001, which gives digits 16 and 16,
  // so "QQ==" once padded.
  if (bitCount > 0) text += Base64Digits[bits << (6 - bitCount) & 63];
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

std::optional<std::string> FromBase64(std::string_view InText) {
  if (InText.size() % 4 != 0) return std::nullopt;
  for (int i = 0; i < 2 && InText.ends_with('='); ++i) InText.remove_suffix(1);
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : InText) {
    const std::size_t digit = Base64Digits.find(character);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
  }
  return bytes;
}

std::string NewGuid() {
  std::random_device device;
  // The 4 marks a random GUID, and y becomes 8, 9, a or b to carry the variant bits.
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& character : guid) {
    if (character == 'x') character = "0123456789abcdef"[device() % 16];
    if (character == 'y') character = "89ab"[device() % 4];
  }
  return guid;
}

}  // namespace host
