/*
 * Loads a template as a JSON tree, merges its bases into it once, and then builds any number of
 * copies from the result. ReadInPlace must have filled the tree before a copy is made. Both ways
 * of instantiating go through Build, which leaves the construction to TemplateBuilder, and then
 * place or switch off the copy before its hooks are called. TryBuild uses the same path only to
 * bring out errors.
 */
#include "host/scene/template.h"

#include "host/core/log.h"
#include "host/scene/assets.h"
#include "host/scene/template_builder.h"

namespace host {

struct Template::Tree {
  /// With every base merged in.
  Json Root;
  std::string RootName;
  // Handed to the builder of each copy, so that what one build records is there for the next.
  ContentReader::AssetsByRecord KnownAssets;
  /// Each field has been read once, and its faults logged.
  bool bBuilt = false;
};

/// Merges the bases of a template, and those of its children, into it.
class TemplateResolver {
 public:
  explicit TemplateResolver(Fields& InFields) : Problems(InFields) {}

  // Children come first, so each is complete before it is merged over the child of the same key in
  // this object's base. The base's own tree was resolved when it was read.
  void Resolve(Json& InOutObject) {
    if (!InOutObject.is_object()) return;
    if (const auto children = InOutObject.find("children"); children != InOutObject.end() && children->is_object()) {
      for (Json& child : *children) Resolve(child);
    }
    if (!InOutObject.contains("base")) return;

    // A copy, since the erase below destroys the member. Without that erase, "base" would stay in
    // the tree as an ordinary field.
    const Json path = InOutObject["base"];
    InOutObject.erase("base");
    const Template* base = path.is_string() ? Assets::Get().File<Template>(path.get<std::string>()) : nullptr;
    if (!base) return Problems.Fail("cannot load the base " + path.dump());
    Json merged = base->Resolved->Root;
    // A base's name is not inherited; the copy keeps the name of its own file, key or "name".
    merged.erase("name");
    Merge(merged, std::move(InOutObject));
    InOutObject = std::move(merged);
  }

 private:
  /// A null stays in the tree, where it reads as absent.
  static void Merge(Json& InOutBase, Json InChanges) {
    // Only two records merge; in any other pairing the change wins whole. Over {"scale": 2, "tag":
    // "A"}, the change {"tag": "B"} gives {"scale": 2, "tag": "B"}.
    if (!InOutBase.is_object() || !InChanges.is_object()) {
      InOutBase = std::move(InChanges);
      return;
    }
    // For a name that the base lacks, the index makes a null, which the call then replaces with
    // the change.
    for (auto& [name, change] : InChanges.get_ref<Json::object_t&>()) Merge(InOutBase[name], std::move(change));
  }

  Fields& Problems;
};

Template::Template() : Resolved(std::make_unique<Tree>()) {}

Template::~Template() = default;

void Template::ReadInPlace(Fields& InFields) {
  auto& reader = static_cast<ContentReader&>(InFields);
  if (!reader.BeginRecord()) return;
  Resolved->Root = reader.Here();
  Resolved->RootName = Name();
  // Read before the bases are merged, so only this file's own "name" can replace the default.
  reader("name", Resolved->RootName);
  TemplateResolver(reader).Resolve(Resolved->Root);
}

const std::string& Template::RootName() const { return Resolved->RootName; }

SceneObject* Template::Build(SceneObject* InParent) const {
  SceneObject* root = TemplateBuilder(Resolved->Root, Path(), Resolved->KnownAssets).Build(RootName());
  // Set after a failed build too, so TryBuild does not log the same faults again.
  Resolved->bBuilt = true;
  // Only now, so that no reference of the template can have reached out of it.
  if (root) root->MoveUnder(InParent);
  return root;
}

void Template::TryBuild() const {
  if (Resolved->bBuilt) return;
  if (SceneObject* root = Build(nullptr)) root->DestroyNow();
}

SceneObject* Template::Instantiate(SceneObject* InParent, std::optional<Vec3> InPosition,
                                   std::optional<Quat> InRotation) const {
  SceneObject* root = Build(InParent);
  if (!root) return nullptr;
  // The copy is already under its parent, so these world values are converted to local ones, and
  // hooks find the final placement.
  if (InPosition) root->SetPosition(*InPosition);
  if (InRotation) root->SetRotation(*InRotation);
  root->CallBuiltHooks();
  root->RefreshActivity();
  // A hook may have destroyed the copy.
  return root->IsLive() ? root : nullptr;
}

SceneObject* Template::InstantiateInactive(SceneObject* InParent) const {
  SceneObject* root = Build(InParent);
  if (!root) return nullptr;
  // Must come before the hooks are called, so that they meet an object that is already off.
  root->SetActive(false);
  root->CallBuiltHooks();
  return root;
}

}  // namespace host
