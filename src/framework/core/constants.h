#pragma once

#include <string_view>

/// The framework's share of the named constants. The game adds its own to the same namespace.
namespace Constants {

/// The names are the language codes.
enum class Lang { en = 0, ru = 1, NUM = 2 };

namespace UserPrefKeys {
inline constexpr std::string_view UserEKey = "KJ000XRMI";
inline constexpr std::string_view Lang = "Lang";
inline constexpr std::string_view VisitedTime = "VisitedTime";
inline constexpr std::string_view LastActiveTime = "LastActiveTime";
inline constexpr std::string_view User = "USER_PROFILE";
}  // namespace UserPrefKeys

}  // namespace Constants
