#pragma once

#include <vector>

#include "host/core/log.h"
#include "host/core/names.h"
#include "host/core/ref.h"
#include "host/scene/scene_object.h"
#include "host/scene/template.h"

namespace host {
class SceneObject;
class Template;
}  // namespace host

/// Adds a copy of a template to a list of entries. False, with an error logged, when the copy is no TEntry.
template <class TEntry>
bool AppendEntry(std::vector<host::Ref<TEntry>>& InOutEntries, const host::Template& InTemplate,
                 host::SceneObject* InParent) {
  host::SceneObject* object = InTemplate.Instantiate(InParent);
  if (TEntry* entry = object ? object->GetComponent<TEntry>() : nullptr) {
    InOutEntries.emplace_back(entry);
    return true;
  }
  host::LogError("{}: its root has no {}", InTemplate.Path(), host::TypeName<TEntry>);
  if (object) object->Destroy();
  return false;
}
