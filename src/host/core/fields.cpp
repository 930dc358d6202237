/*
 * Turns enums, colours and times into text or numbers and back. Each walk serves both directions:
 * IsReading picks the side, and text passes through String, which the derived walker fills or
 * consumes. When reading, the caller's value is set only once the whole text has been understood,
 * so a failed walk leaves it as it was.
 */
#include "host/core/fields.h"

#include <fmt/format.h>

#include "host/core/text.h"

namespace host {

void Fields::Enumeration(int& InOutValue, std::span<const Enumerator> InEnumerators) {
  const auto find = [&](auto InMatches) {
    // An entry with an empty name stands for a value the enum lacks, so it must match neither a
    // number nor an empty piece of text.
    const auto found = std::ranges::find_if(
        InEnumerators, [&](const Enumerator& InEntry) { return !InEntry.Name.empty() && InMatches(InEntry); });
    return found == InEnumerators.end() ? nullptr : &*found;
  };

  if (!IsReading()) {
    const Enumerator* named = find([&](const Enumerator& InEntry) { return InEntry.Value == InOutValue; });
    std::string name(named ? named->Name : "");
    // With A = 1 and B = 4, "A|B" reads as 5. If 5 has no name of its own it is written as a
    // number, which the IsNumber branch reads back.
    return named ? String(name) : Walk(InOutValue);
  }
  if (IsNumber()) return Walk(InOutValue);
  if (!IsText()) return Fail("expected the name of a value");

  std::string names;
  String(names);
  int value = 0;
  for (const std::string& name : Split(names, '|')) {
    const Enumerator* named = find([&](const Enumerator& InEntry) { return InEntry.Name == name; });
    if (!named) {
      std::string known;
      for (const Enumerator& entry : InEnumerators) known.append(entry.Name.empty() ? "" : " ").append(entry.Name);
      return Fail("expected one of" + known);
    }
    value |= named->Value;
  }
  InOutValue = value;
}

void Fields::Walk(Color& InOutValue) {
  std::string text;
  if (!IsReading()) {
    const glm::ivec4 bytes = glm::round(glm::clamp(InOutValue.AsVector(), 0.f, 1.f) * 255.f);
    text = fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    return String(text);
  }
  // String would report a problem of its own for a value that is not text.
  if (IsText()) String(text);
  const std::optional<Color> color = ParseColor(text);
  if (!color) return Fail("expected a colour, #RRGGBB or #RRGGBBAA");
  InOutValue = *color;
}

void Fields::Walk(DateTime& InOutValue) {
  std::string text = IsReading() ? "" : FormatDateTime(InOutValue, DateForm::Iso8601);
  if (!IsReading() || IsText()) String(text);
  if (!IsReading()) return;
  std::optional<DateTime> time = ParseDateTime(text, DateForm::Iso8601);
  if (!time) time = ParseDateTime(text, "yyyy-MM-ddTHH:mm:ssZ");
  if (!time) return Fail("expected an ISO 8601 time in UTC");
  InOutValue = *time;
}

}  // namespace host
