#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/containers.h"
#include "host/core/log.h"
#include "host/scene/asset.h"

/// Enters a row of a table under its key. A key that is there already is a fault of the content: it is logged, the
/// first row stays, and the answer is false.
template <class TValue>
bool IndexRow(const host::Asset& InTable, host::Map<std::string, TValue>& InOutIndex, const std::string& InKey,
              std::type_identity_t<TValue> InValue) {
  const bool bNew = InOutIndex.try_emplace(InKey, InValue).second;
  if (!bNew) host::LogError("{}: the key \"{}\" is listed twice", InTable.Path(), InKey);
  return bNew;
}

/// The row under a key, or null.
template <class TRow>
const TRow* FindRow(const host::Map<std::string, const TRow*>& InIndex, std::string_view InKey) {
  const TRow* const* row = host::FindIn(InIndex, InKey);
  return row ? *row : nullptr;
}
