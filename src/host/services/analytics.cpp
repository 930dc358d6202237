/*
 * Records analytics events as lines of JSON and then announces them to listeners. Send formats the
 * event with LineOf and hands the line to Append, which moves a full file aside before writing. An
 * empty data folder turns the writing off, and neither that nor a failed write keeps the event
 * from being raised.
 */
#include "host/services/analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/core/calendar.h"
#include "host/core/log.h"
#include "host/scene/engine.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(const AnalyticsEvent& InEvent) {
  Json parameters = Json::object();
  for (const AnalyticsParameter& parameter : InEvent.Parameters) {
    // Numbers stay numbers and text stays text. Of two parameters with one name, the later wins.
    std::visit([&](const auto& InValue) { parameters[parameter.Name] = InValue; }, parameter.Value);
  }
  const Json line = {{"time", FormatDateTime(Calendar::Get().UtcNow(), DateForm::Iso8601)},
                     {"event", InEvent.Name},
                     {"parameters", parameters}};
  // The -1 keeps the record on one line. Invalid UTF-8 is replaced, since dump would otherwise
  // throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool Append(const std::filesystem::path& InFolder, const std::string& InLine) {
  const std::filesystem::path path = InFolder / "analytics.jsonl";
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A line may fill the file exactly: at 262100 bytes, 44 more still fit and 45 start a new file.
  // An error here usually means that there is no file yet.
  if (!error && size + InLine.size() > Analytics::MaxFileBytes) {
    std::filesystem::rename(path, InFolder / "analytics.old.jsonl", error);
    if (error) return false;
  }
  std::ofstream file(path, std::ios::app | std::ios::binary);
  // Flushed before the check, or a failed write could go unnoticed in the buffer.
  return (file << InLine).flush().good();
}

}  // namespace

void Analytics::Send(std::string InName, std::vector<AnalyticsParameter> InParameters) {
  const AnalyticsEvent event{std::move(InName), std::move(InParameters)};
  const std::filesystem::path& folder = Engine::Get().Settings().DataFolder;
  if (!folder.empty() && !Append(folder, LineOf(event))) {
    LogWarning("Cannot write the analytics event {} in {}", event.Name, folder.string());
  }
  EventOnSent.Raise(event);
}

}  // namespace host
