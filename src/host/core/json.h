#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/fields.h"

// Saved values go to JSON and back by the same `Describe` that content is read with.

namespace host {

/// A value read from JSON, or why there is none.
template <class T>
struct Parsed {
  std::optional<T> Value;
  std::string Error;
};

namespace detail {
std::string WriteJson(const std::function<void(Fields&)>& InWalk);
/// Gives the first problem, or nothing.
std::string ReadJson(std::string_view InText, const std::function<void(Fields&)>& InWalk);
}  // namespace detail

template <class T>
std::string ToJson(const T& InValue) {
  // Describe serves both ways and so cannot be const; the writer changes nothing.
  return detail::WriteJson([&](Fields& InFields) { InFields.Value(const_cast<T&>(InValue)); });
}

/// Members that T does not know are passed over, so that a newer version's save still reads.
template <class T>
Parsed<T> FromJson(std::string_view InText) {
  T value{};
  std::string error = detail::ReadJson(InText, [&](Fields& InFields) { InFields.Value(value); });
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {std::move(value), {}};
}

}  // namespace host
