#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Hashes as the standard library does, and lets text keys be looked up by view, with no allocation.
template <class TKey>
struct Hash : std::hash<TKey> {};

template <>
struct Hash<std::string> : std::hash<std::string_view> {
  using is_transparent = void;
};

template <class TKey>
using KeyEqual = std::conditional_t<std::is_same_v<TKey, std::string>, std::equal_to<>, std::equal_to<TKey>>;

/// A map that walks in insertion order. To change a value through an iterator, use `it.value()`.
template <class TKey, class TValue>
using Map = tsl::ordered_map<TKey, TValue, Hash<TKey>, KeyEqual<TKey>, std::allocator<std::pair<TKey, TValue>>,
                             std::vector<std::pair<TKey, TValue>>>;

/// A set that walks in insertion order.
template <class TKey>
using Set = tsl::ordered_set<TKey, Hash<TKey>, KeyEqual<TKey>, std::allocator<TKey>, std::vector<TKey>>;

/// The value under a key, or null.
template <class TMap, class TKey>
auto* FindIn(TMap& InMap, const TKey& InKey) {
  auto found = InMap.find(InKey);
  return found == InMap.end() ? nullptr : &found.value();
}

}  // namespace host
