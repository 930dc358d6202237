/*
 * Reads the fields of a model part and bakes the part into one geometry. Describe takes in the
 * values and brings bad counts back into range, which Bake relies on. Bake joins the part's own
 * shape, its model and its child parts, then runs the whole through the steps from Placements,
 * each of which multiplies what the step before it made. Too many triangles at any level give
 * nullopt, which passes up through the parents.
 */
#include "host/render/model/model_part.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/fields.h"
#include "host/core/random.h"
#include "host/render/mesh.h"

namespace host {
namespace {

constexpr int MostCopies = 2000;
constexpr int MostSides = 96;

// A count out of range is reported and then set to InLeast, so that later code still finds a
// usable number.
void DescribeCount(Fields& InFields, std::string_view InName, int& InOutCount, int InLeast, int InMost) {
  InFields(InName, InOutCount);
  if (InOutCount >= InLeast && InOutCount <= InMost) return;
  InFields.Fail(fmt::format("{} is {}, but must be from {} to {}", InName, InOutCount, InLeast, InMost));
  InOutCount = InLeast;
}

// Scales first, then turns, then moves, so InAt is not affected by the other two.
Mat4 Placement(const Vec3& InAt, const Vec3& InTurn, const Vec3& InScale = Vec3(1)) {
  return glm::scale(glm::translate(Mat4(1), InAt) * glm::mat4_cast(FromEuler(InTurn)), InScale);
}

// The original comes first, so None gives one image and XY four. A flip along one axis reverses
// the winding of triangles; along both it is a half turn and keeps it.
std::vector<Mat4> MirrorImages(ModelPart::EMirror InMirror) {
  using enum ModelPart::EMirror;
  std::vector<Mat4> images{Mat4(1)};
  if (InMirror == X || InMirror == XY) images.push_back(glm::scale(Mat4(1), {-1, 1, 1}));
  if (InMirror == Y || InMirror == XY) images.push_back(glm::scale(Mat4(1), {1, -1, 1}));
  if (InMirror == XY) images.push_back(glm::scale(Mat4(1), {-1, -1, 1}));
  return images;
}

// The seed fixes the places, and the order of the draws is part of that: another order would
// rearrange existing models. An Area of 10 by 4 gives x from -5 to 5 and y from -2 to 2.
std::vector<Mat4> Strewn(const ModelPart::Scattering& InScatter) {
  RandomGenerator random(InScatter.Seed);
  std::vector<Mat4> places;
  for (int i = 0; i < InScatter.Count; ++i) {
    const Vec2 at = Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)} * InScatter.Area;
    const float turn = random.Float(0, 360);
    places.push_back(Placement(OnGround(at), {0, 0, turn}, Vec3(random.Float(InScatter.Scale.x, InScatter.Scale.y))));
  }
  return places;
}

}  // namespace

void ModelPart::Repetition::Describe(Fields& InFields) {
  DescribeCount(InFields, "Count", Count, 1, MostCopies);
  InFields("Step", Step);
  InFields("Turn", Turn);
}

void ModelPart::Scattering::Describe(Fields& InFields) {
  DescribeCount(InFields, "Count", Count, 1, MostCopies);
  InFields.Required("Area", Area);
  InFields("Scale", Scale);
  InFields("Seed", Seed);
}

void ModelPart::Describe(Fields& InFields) {
  // Has to come first, because the kind decides whether the shape's fields are read at all.
  InFields("Shape", Solid.Kind);
  if (Solid.Kind != Shape::EKind::Group) DescribeShape(InFields);
  InFields("Color", Color);
  InFields("TipColor", TipColor);
  InFields("Glow", Glow);
  InFields("Parts", Parts);
  InFields("Model", Model);
  InFields("Scale", Scale);
  InFields("Turn", Turn);
  InFields("At", At);
  InFields("Repeat", Repeat);
  DescribeCount(InFields, "Radial", Radial, 1, MostCopies);
  InFields("Mirror", Mirror);
  InFields("Scatter", Scatter);
}

void ModelPart::DescribeShape(Fields& InFields) {
  InFields("Size", Solid.Size);
  DescribeCount(InFields, "Sides", Solid.Sides, 3, MostSides);
  InFields("Chamfer", Solid.Chamfer);
  InFields("Bevel", Solid.Bevel);
  InFields("Taper", Solid.Taper);
  InFields("Lean", Solid.Lean);
  InFields("Hole", Solid.Hole);
  InFields("Arc", Solid.Arc);
  InFields("Points", Solid.Points);
  InFields("bOpenBelow", Solid.bOpenBelow);

  if (std::min({Solid.Size.x, Solid.Size.y, Solid.Size.z}) < 0) InFields.Fail("Size must not be negative");
  if (Solid.Kind == Shape::EKind::Prism && (Solid.Points.size() < 3 || Solid.Points.size() > MostSides)) {
    InFields.Fail(fmt::format("a Prism needs from 3 to {} Points", MostSides));
    // Without points the footprint is empty, and the prism adds no faces.
    Solid.Points.clear();
  }
}

std::vector<std::vector<Mat4>> ModelPart::Placements() const {
  // Each copy is placed in the frame of the one before it, so the turns add up: a Step of 1 along
  // x with a Turn of 90 about z puts four copies on the corners of a square.
  std::vector<Mat4> row{Mat4(1)};
  while (std::ssize(row) < Repeat.Count) row.push_back(row.back() * Placement(Repeat.Step, Repeat.Turn));
  std::vector<Mat4> circle;
  // Turns about the parent's origin after At has been applied, so At sets the circle's radius. A
  // Radial of 0 would leave no matrix and wipe out the part.
  for (int i = 0; i < Radial; ++i) circle.push_back(Placement(Vec3(0), {0, 0, 360.f * i / Radial}));

  std::vector<std::vector<Mat4>> steps{{Placement(At, Turn, Scale)}, row, circle, MirrorImages(Mirror)};
  if (Scatter) steps.push_back(Strewn(*Scatter));
  return steps;
}

std::optional<Geometry> ModelPart::Bake(Paint InPaint) const {
  // Color alone also resets an inherited tip colour, giving an even paint; TipColor must therefore
  // be applied after it.
  if (Color) InPaint.Color = InPaint.TipColor = Color->AsVector();
  if (TipColor) InPaint.TipColor = TipColor->AsVector();
  if (Glow) InPaint.Glow = Clamp01(*Glow);

  Geometry whole = Tessellate(Solid, InPaint);
  if (Model) whole.Append(Model->GetGeometry(), Mat4(1));
  for (const ModelPart& part : Parts) {
    const std::optional<Geometry> piece = part.Bake(InPaint);
    if (!piece || whole.TriangleCount() > MostTriangles) return std::nullopt;
    whole.Append(*piece, Mat4(1));
  }

  for (const std::vector<Mat4>& step : Placements()) {
    // Checked before copying, so an oversized result is never built: 600 triangles repeated 10
    // times make 6,000, and a Radial of 20 would make 120,000, which is refused. The first step
    // has a single matrix and so checks the sum of the parts.
    if (whole.TriangleCount() * std::ssize(step) > MostTriangles) return std::nullopt;
    Geometry copies;
    for (const Mat4& placement : step) copies.Append(whole, placement);
    whole = std::move(copies);
  }
  return whole;
}

}  // namespace host
