/*
 * Turns a resolved JSON tree into sleeping objects in two passes over the same reader. MakeObject
 * first creates every object and component; ReadFields then fills in the components, when whatever
 * a field may refer to exists. The passes pair up by position, not by name, so both must visit the
 * same members in the same order, which ForEachIn ensures. A problem in either pass destroys the
 * whole tree.
 */
#include "host/scene/template_builder.h"

#include "host/physics/physics.h"
#include "host/scene/engine.h"
#include "host/scene/scene.h"

namespace host {

TemplateBuilder::TemplateBuilder(const Json& InTree, std::string_view InPath,
                                 ContentReader::AssetsByRecord& InOutKnownAssets)
    : Reader(InTree, InPath) {
  Reader.KnownAssets = &InOutKnownAssets;
}

SceneObject* TemplateBuilder::Build(std::string_view InRootName) {
  SceneObject& root = Scene::Get().CreateAsleep(InRootName, nullptr);
  MakeObject(root);
  // After a failed first pass a component may be missing, and the positions that ReadFields counts
  // on would no longer match.
  if (Reader.Problems.empty()) ReadFields(root);
  if (Reader.Finish()) return &root;
  root.DestroyNow();
  return nullptr;
}

// Each successful EnterField is matched by a Leave, even when the member is no record or is left
// out. A missing group is simply skipped.
void TemplateBuilder::ForEachIn(std::string_view InGroup, const std::function<void(const std::string&)>& InVisit) {
  if (!Reader.EnterField(InGroup, false)) return;
  if (Reader.BeginRecord()) {
    for (const auto& [name, value] : Reader.Here().get_ref<const Json::object_t&>()) {
      if (!Reader.EnterField(name, false)) continue;
      if (Reader.BeginRecord() && !IsLeftOut()) InVisit(name);
      Reader.Leave();
    }
  }
  Reader.Leave();
}

bool TemplateBuilder::IsLeftOut() const {
  // Outside debug mode a child with this tag is dropped with everything below it. The root is
  // never tested, as it is not visited through ForEachIn.
  return !Engine::Get().Settings().bDebug && Reader.Has("tag") && Reader.Here()["tag"] == "DebugOnly";
}

void TemplateBuilder::MakeObject(SceneObject& InObject) {
  Vec3 euler(0);
  Reader("name", InObject.Name);
  Reader("tag", InObject.Tag);
  Reader("active", InObject.bActiveSelf);
  Reader("position", InObject.Local.Position);
  Reader("rotation", euler);
  Reader("scale", InObject.Local.Scale);
  // Authored angles are Euler degrees; without a "rotation" they stay zero, which means no turn.
  InObject.Local.Rotation = FromEuler(euler);
  ReadLayer(InObject);

  ForEachIn("components", [&](std::string_view InKey) {
    // The suffix only keeps JSON keys distinct: "Rotate#2" makes a "Rotate". With no '#', find
    // returns npos and the whole key is used.
    std::unique_ptr<Behaviour> component = Engine::Get().Settings().Components.Make(InKey.substr(0, InKey.find('#')));
    if (!component) return Reader.Fail("there is no such component");
    InObject.Attach(std::move(component));
  });
  ForEachIn("children", [&](std::string_view InName) { MakeObject(Scene::Get().CreateAsleep(InName, &InObject)); });
  Reader.EndRecord();
}

void TemplateBuilder::ReadLayer(SceneObject& InObject) {
  if (!Reader.EnterField("layer", false)) return;
  std::optional<int> layer;
  if (Reader.IsText()) {
    layer = Physics::Get().LayerNamed(Reader.Here().get_ref<const std::string&>());
  } else {
    Reader.Value(layer);
  }
  InObject.SetLayer(layer.value_or(0));
  // An empty layer, from an unknown name or a value that could not be read, never equals a number,
  // so it fails here even though the object was given layer 0. A number that the object did not
  // take as it stands fails too.
  if (layer != InObject.Layer()) Reader.Fail("there is no such layer");
  Reader.Leave();
}

void TemplateBuilder::ReadFields(SceneObject& InObject) {
  std::size_t next = 0;
  ForEachIn("components", [&](std::string_view) {
    // Relies on MakeObject having attached the components in the order of this same walk.
    Behaviour& component = *InObject.Components()[next++];
    // Starts from the component's present state, which stands when the tree says nothing.
    bool bEnabled = component.IsEnabled();
    Reader.Origin = &InObject;
    Reader("enabled", bEnabled);
    component.SetEnabled(bEnabled);
    component.Describe(Reader);
    Reader.EndRecord();
  });
  next = 0;
  ForEachIn("children", [&](std::string_view) { ReadFields(*InObject.Children()[next++]); });
}

}  // namespace host
