#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"

// Every text is UTF-8.

namespace host {

/// The general format, with up to 7 significant digits: 100, 87.5, 0.3333333.
std::string FormatFloat(float InValue);
/// None unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view InText);
/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view InText);

std::string_view Trim(std::string_view InText);
std::vector<std::string> Split(std::string_view InText, char InSeparator);
std::string ReplaceAll(std::string_view InText, std::string_view InWhat, std::string_view InWith);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& InOutText);

std::string ToBase64(std::string_view InBytes);
/// None unless the text is standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view InText);

/// A random GUID in its 36-character lower-case form. It does not draw from the game's generator.
std::string NewGuid();

}  // namespace host
