#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The names of types and enumerators, read out of the compiler's signature of a template, so that nobody keeps a
// second list of them for content files and messages.

namespace host {

struct Enumerator {
  int Value = 0;
  std::string_view Name;
};

namespace detail {

/// The unqualified argument in a signature that ends "[... = argument]". Empty for a cast number such as "(E)7".
constexpr std::string_view ArgumentOf(std::string_view InSignature) {
  std::string_view argument = InSignature.substr(InSignature.find("= ") + 2);
  argument.remove_suffix(1);
  const std::size_t start = argument.find_last_of(":)") + 1;
  return start > 0 && argument[start - 1] == ')' ? std::string_view() : argument.substr(start);
}

template <class T>
constexpr const char* SignatureOfType() {
  return __PRETTY_FUNCTION__;
}
template <auto Value>
constexpr const char* SignatureOfValue() {
  return __PRETTY_FUNCTION__;
}

/// The values that are looked for: -1 to 32, then the flag bits 64 and 128.
constexpr int CandidateValue(int InIndex) { return InIndex < 34 ? InIndex - 1 : 64 << (InIndex - 34); }

template <class E, int... Indices>
constexpr auto ListEnumerators(std::integer_sequence<int, Indices...>) {
  return std::array{
      Enumerator{CandidateValue(Indices), ArgumentOf(SignatureOfValue<static_cast<E>(CandidateValue(Indices))>())}...};
}

template <class E>
inline constexpr auto Candidates = ListEnumerators<E>(std::make_integer_sequence<int, 36>());

}  // namespace detail

/// The type's name without its namespace.
template <class T>
inline constexpr std::string_view TypeName = detail::ArgumentOf(detail::SignatureOfType<T>());

/// The candidate values of an `enum class`; those that it lacks have an empty name.
template <class E>
constexpr std::span<const Enumerator> EnumeratorsOf() {
  return detail::Candidates<E>;
}

/// An enumerator's name; for any other value, its number.
template <class E>
  requires std::is_enum_v<E>
std::string NameOf(E InValue) {
  for (const Enumerator& entry : EnumeratorsOf<E>()) {
    if (entry.Value == static_cast<int>(InValue) && !entry.Name.empty()) return std::string(entry.Name);
  }
  return std::to_string(static_cast<int>(InValue));
}

template <class E>
std::optional<E> ParseEnum(std::string_view InName) {
  for (const Enumerator& entry : EnumeratorsOf<E>()) {
    if (entry.Name == InName && !InName.empty()) return static_cast<E>(entry.Value);
  }
  return std::nullopt;
}

}  // namespace host
