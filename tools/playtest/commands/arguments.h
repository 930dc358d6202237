#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver/session.h"

/// The command line after the command's name. Whatever is wrong with it throws std::invalid_argument.
class Arguments {
 public:
  explicit Arguments(std::span<const char* const> InWords) : Words(InWords.begin(), InWords.end()) {}

  /// Each of these takes what it finds off the line. Take the options before the plain words.
  bool TakeFlag(std::string_view InName);
  std::optional<std::string> TakeText(std::string_view InName);
  int TakeNumber(std::string_view InName, int InDefault);
  /// The options that every command has.
  SessionSettings TakeSessionSettings();
  std::string TakeWord(std::string_view InWhat);

  void RefuseTheRest() const;

 private:
  std::vector<std::string> Words;
};
