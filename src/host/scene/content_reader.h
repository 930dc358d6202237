#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/json_reader.h"

// Private to the host.

namespace host {

/// Parses a content file, and logs where it is malformed.
std::optional<Json> ParseContent(std::string_view InPath, std::string_view InText);

/// Reads a content file strictly, and follows its references to assets and to the objects of its template.
class ContentReader final : public JsonReader {
 public:
  using AssetsByRecord = std::map<const Json*, const Asset*>;

  ContentReader(const Json& InRoot, std::string_view InPath);

  /// The object that paths start from, in a template.
  SceneObject* Origin = nullptr;
  /// For a tree that is read again and again: spares finding the assets that it has in place.
  AssetsByRecord* KnownAssets = nullptr;

  void CheckLater(std::function<std::string()> InProblemOrNothing) override;
  /// Runs the late checks and logs every problem. True when there was none.
  bool Finish();

 private:
  SceneObject* ObjectReference() override;
  Behaviour* ComponentReference(std::string_view InTypeName, bool (*InIsOfType)(const Behaviour&)) override;
  const Asset* AssetReference(const AssetType& InType) override;

  std::vector<std::pair<std::string, std::function<std::string()>>> LateChecks;
};

}  // namespace host
