/*
 * Parses content files and resolves the references met in them to live objects, components and
 * assets. A reference that cannot be followed is reported through Fail and gives null, so reading
 * carries on past it. Checks handed to CheckLater wait until Finish, which logs their problems
 * with the rest.
 */
#include "host/scene/content_reader.h"

#include "host/scene/assets.h"

namespace host {

std::optional<Json> ParseContent(std::string_view InPath, std::string_view InText) {
  Parsed<Json> parsed = ParseJson(InText);
  if (!parsed.Value) Assets::Get().LogFault(fmt::format("{}: {}", InPath, parsed.Error));
  return std::move(parsed.Value);
}

ContentReader::ContentReader(const Json& InRoot, std::string_view InPath)
    : JsonReader(InRoot, fmt::format("{} at ", InPath), EUnknownFields::Refuse) {}

void ContentReader::CheckLater(std::function<std::string()> InProblemOrNothing) {
  // The place is taken now, as the reader may have moved on when the check runs.
  LateChecks.emplace_back(Place(), std::move(InProblemOrNothing));
}

bool ContentReader::Finish() {
  for (const auto& [place, check] : LateChecks) {
    if (const std::string problem = check(); !problem.empty()) Problems.push_back(place + ": " + problem);
  }
  for (const std::string& problem : Problems) Assets::Get().LogFault(problem);
  return Problems.empty();
}

SceneObject* ContentReader::ObjectReference() {
  if (Here().is_null()) return nullptr;
  // A missing Origin, a value that is not text and a path that finds nothing all end in the same
  // problem.
  SceneObject* object = Origin && IsText() ? Origin->Find(Here().get_ref<const std::string&>()) : nullptr;
  if (!object) Fail("expected the path of an object of this template");
  return object;
}

Behaviour* ContentReader::ComponentReference(std::string_view InTypeName, bool (*InIsOfType)(const Behaviour&)) {
  const SceneObject* object = ObjectReference();
  if (!object) return nullptr;
  for (const std::unique_ptr<Behaviour>& component : object->Components()) {
    if (InIsOfType(*component)) return component.get();
  }
  Fail(fmt::format("that object has no {}", InTypeName));
  return nullptr;
}

const Asset* ContentReader::AssetReference(const AssetType& InType) {
  if (Here().is_null()) return nullptr;
  // The key is the record's address, so the tree must stay in place while the map is in use.
  if (KnownAssets && KnownAssets->contains(&Here())) return KnownAssets->at(&Here());

  const Asset* asset = IsText() ? Assets::Get().File(Here().get_ref<const std::string&>(), InType)
                                : Assets::Get().InPlace(*this, InType);
  if (!asset) Fail(fmt::format("cannot load this {}", InType.Name));
  // A failed load is not remembered, so the next read tries it again.
  if (asset && KnownAssets) KnownAssets->emplace(&Here(), asset);
  Assets::Get().NoteCopied(dynamic_cast<const Template*>(asset));
  return asset;
}

}  // namespace host
