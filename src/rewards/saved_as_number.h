#pragma once

#include <algorithm>
#include <string>

#include "host/core/fields.h"
#include "host/core/names.h"

/// An enumerator of a saved record, written as its number. It reads as its number, or as its name where content
/// names it; a number that is none of its values makes the record unreadable.
template <class E>
struct SavedAsNumber {
  E& Value;

  void DescribeValue(host::Fields& InFields) {
    if (InFields.IsReading() && !InFields.IsNumber()) return InFields.Value(Value);
    int number = static_cast<int>(Value);
    InFields.Value(number);
    if (!InFields.IsReading()) return;

    std::string known;
    for (const host::Enumerator& entry : host::EnumeratorsOf<E>()) {
      if (entry.Name.empty()) continue;
      if (entry.Value == number) {
        Value = static_cast<E>(number);
        return;
      }
      known += " " + std::to_string(entry.Value);
    }
    InFields.Fail("expected one of" + known);
  }
};
