#pragma once

#include <string_view>
#include <vector>

#include "host/scene/content_reader.h"

// Private to the host.

namespace host {

/// Builds the objects of a resolved template, asleep. It walks the tree twice, so that a field can refer to any object.
class TemplateBuilder {
 public:
  TemplateBuilder(const Json& InTree, std::string_view InPath, ContentReader::AssetsByRecord& InOutKnownAssets);

  /// A root object that is not yet active in the hierarchy, or null, with errors logged.
  SceneObject* Build(std::string_view InRootName);

 private:
  void MakeObject(SceneObject& InObject);
  void ReadLayer(SceneObject& InObject);
  void ReadFields(SceneObject& InObject);
  /// Stands the reader on each member of the present record's "components" or "children" in turn.
  void ForEachIn(std::string_view InGroup, const std::function<void(const std::string&)>& InVisit);
  bool IsLeftOut() const;

  ContentReader Reader;
};

}  // namespace host
