/*
 * Passes messages to one replaceable sink shared by the whole program; while none is set, errors
 * are printed and the other levels are dropped.
 */
#include "host/core/log.h"

#include <cstdio>
#include <utility>

#include "host/core/names.h"

namespace host {
namespace {
LogSink Sink;
}

LogSink SetLogSink(LogSink InSink) { return std::exchange(Sink, std::move(InSink)); }

void WriteLog(ELogLevel InLevel, std::string_view InMessage) {
  if (Sink) {
    Sink(InLevel, InMessage);
  } else if (InLevel == ELogLevel::Error) {
    PrintLog(InLevel, InMessage);
  }
}

void PrintLog(ELogLevel InLevel, std::string_view InMessage) {
  std::fputs(fmt::format("{}: {}\n", NameOf(InLevel), InMessage).c_str(), stderr);
}

}  // namespace host
