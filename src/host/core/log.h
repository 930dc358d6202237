#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace host {

enum class ELogLevel { Info, Warning, Error };

using LogSink = std::function<void(ELogLevel, std::string_view)>;

/// Sends the log somewhere else and gives back where it went before. With no sink, errors go to standard error.
LogSink SetLogSink(LogSink InSink);
void WriteLog(ELogLevel InLevel, std::string_view InMessage);
/// The sink that prints every level to standard error.
void PrintLog(ELogLevel InLevel, std::string_view InMessage);

template <class... TArgs>
void LogInfo(fmt::format_string<TArgs...> InFormat, TArgs&&... InArgs) {
  WriteLog(ELogLevel::Info, fmt::format(InFormat, std::forward<TArgs>(InArgs)...));
}

template <class... TArgs>
void LogWarning(fmt::format_string<TArgs...> InFormat, TArgs&&... InArgs) {
  WriteLog(ELogLevel::Warning, fmt::format(InFormat, std::forward<TArgs>(InArgs)...));
}

template <class... TArgs>
void LogError(fmt::format_string<TArgs...> InFormat, TArgs&&... InArgs) {
  WriteLog(ELogLevel::Error, fmt::format(InFormat, std::forward<TArgs>(InArgs)...));
}

}  // namespace host
