#pragma once

#include "host/core/fields.h"

/// An enumerator of a saved record, written as its number. It reads as its number, or as its name where content
/// names it. A number that is none of its values is kept as it is: the record reads, and whatever acts on that state
/// finds nothing to do with it.
template <class E>
struct SavedAsNumber {
  E& Value;

  void DescribeValue(host::Fields& InFields) {
    if (InFields.IsReading() && !InFields.IsNumber()) return InFields.Value(Value);
    int number = static_cast<int>(Value);
    InFields.Value(number);
    if (InFields.IsReading()) Value = static_cast<E>(number);
  }
};
