/*
 * Plays one file at a time on a stand in the engine's scene, to measure it or to take its
 * pictures. Both go through Play, which sets up a new stand, steps the engine, calls back after
 * each frame and destroys the stand again. The centre and width found by measuring tell the camera
 * where to stand for the photographs, so measuring comes first. The engine must exist before the
 * studio does.
 */
#include "preview/studio.h"

#include "host/animation/animator.h"
#include "host/core/random.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "host/scene/assets.h"
#include "host/scene/engine.h"
#include "host/scene/scene.h"

using namespace host;

namespace {

constexpr float FrameSeconds = 1.f / 60;
constexpr float GroundReach = 500;
/// Just below a ground that is itself the subject.
constexpr float GroundZ = 0.01f;
constexpr float Margin = 1.15f;

}  // namespace

Studio::Studio(const PreviewOptions& InOptions) : Options(InOptions) {
  const Vec3 corners[] = {{-GroundReach, GroundReach, GroundZ},
                          {GroundReach, GroundReach, GroundZ},
                          {-GroundReach, -GroundReach, GroundZ},
                          {GroundReach, -GroundReach, GroundZ}};
  // The two triangles share the diagonal from corner 1 to corner 2 and wind the same way round, so
  // they face the same side.
  GroundMesh.SetTriangles(corners, {}, {}, std::array{0, 1, 2, 1, 3, 2});
  GroundMaterial.Color = Options.Ground;
  MeshRenderer& ground = Scene::Get().Create("Ground").AddComponent<MeshRenderer>();
  // The renderer points at members of the studio, which must therefore live for as long as the
  // scene is drawn.
  ground.Mesh = &GroundMesh;
  ground.Material = &GroundMaterial;

  Lens = &Scene::Get().Create("Camera").AddComponent<Camera>();
  Lens->FieldOfView = 25;
  Lens->FarClip = GroundReach;
  // Just the angle is fixed here, which is all that ViewWidthFor needs of the camera's placement;
  // Photograph sets the position.
  Lens->Object().SetLocalEuler({-Options.Tilt, 0, 0});
}

void Studio::PutOnStand(const std::string& InFile) {
  Stand = &Scene::Get().Create("Stand");
  Stand->SetLocalEuler({0, 0, Options.Turn});
  // The slash in front lets "models/ship" match as "art/models/ship" does, while "oldmodels/ship"
  // does not.
  if (("/" + InFile).find("/models/") != std::string::npos) {
    Stand->AddComponent<MeshRenderer>().Mesh = Assets::Get().File<Mesh>(InFile);
  } else if (const Template* source = Assets::Get().File<Template>(InFile)) {
    if (SceneObject* copy = source->Instantiate(Stand)) copy->SetActive(true);
  }
  for (Animator* animator : Stand->GetComponentsInChildren<Animator>()) {
    for (const auto& [name, value] : Options.Parameters) animator->SetFloat(name, value);
  }
}

void Studio::Play(const std::string& InFile, const std::function<void(int)>& InAfterFrame) {
  PutOnStand(InFile);
  // Never fewer frames than moments, so that each moment has a frame of its own.
  const int frames = std::max(Options.Frames, RoundToInt(Options.Seconds / FrameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Stand->SetPosition(Stand->Position() + Stand->Up() * (Options.Speed * FrameSeconds));
    Engine::Get().Step(FrameSeconds);
    // Whole division spreads the moments evenly: 6 frames and 3 moments give 0, 1, 1, 2, 2, 3. The
    // last frame always completes the count.
    InAfterFrame(frame * Options.Frames / frames);
  }
  // Gone at once, so that the next file does not share the scene with this one.
  Stand->DestroyNow();
}

Studio::Measures Studio::Measure(const std::string& InFile) {
  Measures measures;
  RandomGenerator random;
  const auto include = [&](const Bounds& InBox) {
    // Taken relative to the stand, or the way that a moving subject covers would count as its
    // size.
    measures.Extent = {glm::min(measures.Extent.Min, InBox.Min - Stand->Position()),
                       glm::max(measures.Extent.Max, InBox.Max - Stand->Position())};
  };
  Play(InFile, [&](int) {
    int triangles = 0;
    for (const MeshRenderer* renderer : Stand->GetComponentsInChildren<MeshRenderer>()) {
      if (!renderer->Mesh) continue;
      include(renderer->Mesh->GetBounds().Transformed(renderer->Object().WorldMatrix()));
      triangles += renderer->Mesh->GetGeometry().TriangleCount();
    }
    // Goes through all the systems there are, and so includes any that are not below the stand.
    for (ParticleSystem* system : Roster<ParticleSystem>::Get().Members()) {
      system->CatchUp(random);
      for (std::size_t i = 0; i < system->ParticleCount(); ++i) {
        const ParticleSystem::Look look = system->LookOf(i);
        // A particle without a mesh counts as a flat square of two triangles: at size 2 it reaches
        // 1 to each side.
        const Vec3 reach = (system->Mesh ? system->Mesh->GetBounds().HalfSize() : Vec3(0.5f, 0.5f, 0)) * look.Size;
        include({look.Position - reach, look.Position + reach});
        triangles += system->Mesh ? system->Mesh->GetGeometry().TriangleCount() : 2;
      }
    }
    // The most in any one frame, not the sum over them.
    measures.Triangles = std::max(measures.Triangles, triangles);
  });
  return measures;
}

float Studio::ViewWidthFor(const Bounds& InExtent) const {
  // The conjugate undoes the camera's rotation, so that x runs across the picture and y up it.
  const Vec3 seen = InExtent.Transformed(glm::mat4_cast(glm::conjugate(Lens->Object().Rotation()))).HalfSize();
  // The height is turned into the width that would show it. In a square picture, half sizes of 2
  // and 3 give 2 * 1.15 * 3 = 6.9. The 0.25 keeps a tiny subject from bringing the width near
  // zero.
  return 2 * Margin * std::max({seen.x, seen.y * Lens->Aspect(), 0.25f});
}

std::vector<Picture> Studio::Photograph(const std::string& InFile, const Vec3& InCenter, float InViewWidth) {
  // The visible width grows in step with the distance. If 0.25 is seen to each side at distance 1,
  // a width of 5 needs 2.5 / 0.25 = 10.
  const float distance = InViewWidth / 2 / Lens->HalfExtentAt(1).x;
  Lens->NearClip = distance / 10;
  std::vector<Picture> pictures;
  Play(InFile, [&](int InMoments) {
    // The camera follows the stand, so a moving subject stays in the middle.
    Lens->Object().SetPosition(Stand->Position() + InCenter - Lens->Object().Forward() * distance);
    // A picture is due when the count passes the number taken: with 6 frames and 3 moments, at
    // frames 2, 4 and 6.
    if (InMoments > std::ssize(pictures)) {
      pictures.push_back(Surface.Capture());
    } else if (Options.Speed != 0) {
      Surface.Draw();  // Trails are laid from one picture to the next.
    }
  });
  return pictures;
}
