/*
 * Turns plain file names into paths inside a given folder, and reads or writes whole files there.
 * SaveBytes and LoadBytes both get their path from PathIn, and ReadLines builds on LoadBytes, so
 * one name check covers them all. The two folder functions work out their paths from the engine's
 * settings at each call. Failure comes back as false, none or an empty list.
 */
#include "framework/persistence/save_load_data.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/core/log.h"
#include "host/core/whole_file.h"
#include "host/scene/assets.h"
#include "host/scene/engine.h"

namespace SaveLoadData {
namespace {

namespace fs = std::filesystem;

/// None for a name that could lead out of the folder.
std::optional<fs::path> PathIn(const fs::path& InFolder, std::string_view InFileName) {
  const fs::path name(InFileName);
  // A name with a folder in it differs from its own last part: "a/b" is not "b". "." and ".."
  // equal theirs, so they are tested by name.
  if (name.empty() || name != name.filename() || name == "." || name == "..") {
    host::LogError("\"{}\" is not a plain file name", InFileName);
    return std::nullopt;
  }
  // An empty folder joined with a name would give a path relative to the working directory.
  if (InFolder.empty()) return std::nullopt;
  return InFolder / name;
}

}  // namespace

fs::path SaveFolder() {
  const fs::path& data = host::Engine::Get().Settings().DataFolder;
  // Stays empty without a data folder, which makes PathIn refuse every name.
  return data.empty() ? data : data / "saves";
}

fs::path ResourceFolder() {
  const std::vector<fs::path>& content = host::Engine::Get().Settings().ContentFolders;
  return content.empty() ? fs::path() : content.front() / "resources";
}

std::optional<std::string> LoadTextFileFromRes(std::string_view InFileName) {
  return host::Assets::Get().TextResource(InFileName);
}

bool SaveBytes(const fs::path& InFolder, std::string_view InFileName, std::string_view InBytes) {
  const std::optional<fs::path> path = PathIn(InFolder, InFileName);
  if (!path) return false;

  std::error_code error;
  // The error is not looked at, since a folder that could not be made shows up as a failed write.
  fs::create_directories(InFolder, error);
  if (host::WriteWholeFile(*path, InBytes)) return true;
  host::LogError("Cannot write {}", path->string());
  return false;
}

std::optional<std::string> LoadBytes(const fs::path& InFolder, std::string_view InFileName) {
  const std::optional<fs::path> path = PathIn(InFolder, InFileName);
  if (std::error_code error; !path || !fs::is_regular_file(*path, error)) return std::nullopt;

  const std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  // An empty file gives an empty string, not none.
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> ReadLines(const fs::path& InFolder, std::string_view InFileName) {
  std::vector<std::string> lines;
  // A file that cannot be read gives no lines, just as an empty one does.
  std::istringstream text(LoadBytes(InFolder, InFileName).value_or(""));
  for (std::string line; std::getline(text, line);) {
    // LoadBytes reads in binary, so "a\r\nb" arrives here as "a\r" and "b".
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> FileNamesIn(const fs::path& InFolder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a missing folder gives an empty range instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(InFolder, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting gives LoadAllObjects a repeatable one.
  std::ranges::sort(names);
  return names;
}

// A resource is content, so a faulty one ends the start.
void detail::LogUnreadable(std::string_view InFileName, std::string_view InProblem) {
  // A name without a known path is logged as it came.
  const std::optional<std::string> path = host::Assets::Get().PathOf(host::Assets::ResourceAddress(InFileName));
  host::Assets::Get().LogFault(fmt::format("{}: {}", path.value_or(std::string(InFileName)), InProblem));
}

}  // namespace SaveLoadData
