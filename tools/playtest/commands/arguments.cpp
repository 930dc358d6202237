#include "playtest/commands/arguments.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/core/text.h"
#include "host/platform/options.h"

bool Arguments::TakeFlag(std::string_view InName) { return std::erase(Words, InName) > 0; }

std::optional<std::string> Arguments::TakeText(std::string_view InName) {
  const auto option = std::ranges::find(Words, InName);
  if (option == Words.end()) return std::nullopt;
  if (option + 1 == Words.end()) throw std::invalid_argument(fmt::format("{} needs a value", InName));
  std::string value = option[1];
  Words.erase(option, option + 2);
  return value;
}

int Arguments::TakeNumber(std::string_view InName, int InDefault) {
  const std::optional<std::string> text = TakeText(InName);
  const std::optional<int> number = text ? host::ParseInt(*text) : InDefault;
  if (!number || *number < 0) throw std::invalid_argument(fmt::format("{} needs a whole number", InName));
  return *number;
}

SessionSettings Arguments::TakeSessionSettings() {
  return {.Seed = static_cast<std::uint64_t>(TakeNumber("--seed", 1)),
          .DataFolder = TakeText("--data-dir").value_or(""),
          .ContentFolder = TakeText("--content").value_or(""),
          .ScreenSize = host::ParseSize(TakeText("--size").value_or("540x960"))};
}

std::string Arguments::TakeWord(std::string_view InWhat) {
  if (Words.empty() || Words.front().starts_with("--"))
    throw std::invalid_argument(fmt::format("{} is missing", InWhat));
  std::string word = Words.front();
  Words.erase(Words.begin());
  return word;
}

void Arguments::RefuseTheRest() const {
  if (!Words.empty()) throw std::invalid_argument("Unknown option " + Words.front());
}
