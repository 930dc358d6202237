#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/json.h"

/// Reads and writes whole files and built-in text resources. An object's bytes are its JSON.
namespace SaveLoadData {

/// Inside the data folder. Empty, so that nothing is saved, when the game has no data folder.
std::filesystem::path SaveFolder();
/// Where the resources of an editor go, inside the content folder.
std::filesystem::path ResourceFolder();

/// None when there is no such resource.
std::optional<std::string> LoadTextFileFromRes(std::string_view InFileName);

/// InFileName is a plain name: one with a path in it is refused. The folder is made when there is none.
bool SaveBytes(const std::filesystem::path& InFolder, std::string_view InFileName, std::string_view InBytes);
std::optional<std::string> LoadBytes(const std::filesystem::path& InFolder, std::string_view InFileName);
std::vector<std::string> ReadLines(const std::filesystem::path& InFolder, std::string_view InFileName);
/// Sorted.
std::vector<std::string> FileNamesIn(const std::filesystem::path& InFolder);

template <class T>
std::string ObjectToBytes(const T& InObject) {
  return host::ToJson(InObject);
}

template <class T>
std::optional<T> BytesToObject(std::string_view InBytes) {
  return host::FromJson<T>(InBytes).Value;
}

namespace detail {
void LogUnreadable(std::string_view InFileName, std::string_view InProblem);
}

/// None when the resource is missing, empty or not the JSON of a T.
template <class T>
std::optional<T> LoadObjectFromJSONRes(std::string_view InFileName) {
  const std::optional<std::string> text = LoadTextFileFromRes(InFileName);
  if (!text || text->empty()) return std::nullopt;

  host::Parsed<T> parsed = host::FromJson<T>(*text);
  if (!parsed.Value) detail::LogUnreadable(InFileName, parsed.Error);
  return std::move(parsed.Value);
}

/// Passes over files that hold no T.
template <class T>
std::vector<T> LoadAllObjects(const std::filesystem::path& InFolder) {
  std::vector<T> objects;
  for (const std::string& name : FileNamesIn(InFolder)) {
    if (std::optional<T> object = BytesToObject<T>(LoadBytes(InFolder, name).value_or(""))) {
      objects.push_back(std::move(*object));
    }
  }
  return objects;
}

template <class T>
bool SaveObjectAsJSON(const std::filesystem::path& InFolder, std::string_view InName, const T& InObject) {
  return SaveBytes(InFolder, std::string(InName) + ".json", host::ToJson(InObject));
}

template <class T>
bool SaveObjectToResources(std::string_view InName, const T& InObject) {
  return SaveBytes(ResourceFolder(), std::string(InName) + ".bytes", ObjectToBytes(InObject));
}

}  // namespace SaveLoadData
