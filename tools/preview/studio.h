#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh.h"
#include "host/render/offscreen_surface.h"
#include "preview/preview_options.h"

/// A plain ground and a camera, before which one content file at a time is played and photographed.
class Studio {
 public:
  struct Measures {
    /// Around all that was seen at any moment, relative to the subject.
    host::Bounds Extent;
    int Triangles = 0;
  };

  explicit Studio(const PreviewOptions& InOptions);

  Measures Measure(const std::string& InFile);
  /// How many units across the picture must show for the box to fit.
  float ViewWidthFor(const host::Bounds& InExtent) const;
  std::vector<host::Picture> Photograph(const std::string& InFile, const host::Vec3& InCenter, float InViewWidth);

 private:
  /// Calls back after each frame, saying how many of the wanted moments have come.
  void Play(const std::string& InFile, const std::function<void(int)>& InAfterFrame);
  void PutOnStand(const std::string& InFile);

  const PreviewOptions& Options;
  host::OffscreenSurface Surface;
  host::Mesh GroundMesh;
  host::Material GroundMaterial;
  host::Ref<host::Camera> Lens;
  host::Ref<host::SceneObject> Stand;
};
