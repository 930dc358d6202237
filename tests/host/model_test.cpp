/*
 * Builds meshes from JSON descriptions and judges them by their geometry alone. Load writes each
 * text to a file of its own and returns null when the mesh cannot be built. VolumeOf then checks
 * the facing of the triangles and sums up the space they enclose, which is compared with a volume
 * worked out by hand.
 */
#include <numbers>

#include "host/render/mesh.h"
#include "support/host_test.h"

namespace host {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ModelTest : public HostTest {
 protected:
  const Mesh* Load(std::string_view InText) {
    // A new number for each load gives each text a path of its own. Count still holds that number
    // afterwards, which is how the test of broken models knows the file name to expect.
    const std::string path = fmt::format("models/toy_{}.json", ++Count);
    WriteContent(path, InText);
    return Assets::Get().File<Mesh>(path);
  }

  int Count = 0;
};

/// Right only for a closed surface whose triangles all face outwards, so it is measured from a point off every axis.
float VolumeOf(const Geometry& InGeometry) {
  float volume = 0;
  for (std::size_t i = 0; i < InGeometry.Indices.size(); i += 3) {
    const auto corner = [&](int InCorner) {
      return InGeometry.Vertices[InGeometry.Indices[i + InCorner]].Position + Vec3(3, 5, 7);
    };
    const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // The winding must agree with the stored normal. A triangle without area gives 0 and fails as
    // well.
    EXPECT_GT(glm::dot(facing, InGeometry.Vertices[InGeometry.Indices[i]].Normal), 0);
    // The signed volume of the tetrahedron between the origin and this triangle. In a closed body
    // the parts outside it cancel out.
    volume += glm::dot(corner(0), facing) / 6;
  }
  return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
  WriteContent("models/brick.json", R"({"Shape": "Box", "Size": [1, 2, 3]})");
  struct Case {
    const char* Text;
    float Volume;
  };
  // The chamfer cuts four corners of 0.125 along a height of 2, so 8 becomes 7, and leaning
  // changes nothing. The bevelled box is a block of 4 under a pyramid of 4/3. Four sides make a
  // cylinder a square prism with a base of 2. Mirroring the brick of 6 along X and Y gives four,
  // 24. Two boxes, three times round and twice as wide, make 12, and the negative scale must not
  // turn them inside out.
  const Case cases[] = {
      {R"({"Shape": "Box", "Size": 2, "Chamfer": 0.5, "Lean": [1, 0]})", 7},
      {R"({"Shape": "Box", "Size": 2, "Bevel": 1})", 4 + 4 / 3.f},
      {R"({"Shape": "Wedge", "Size": [1, 2, 3]})", 3},
      {R"({"Shape": "Cylinder", "Size": 2, "Sides": 4})", 4},
      {R"({"Shape": "Cone", "Size": [2, 2, 3], "Sides": 4})", 2},
      {R"({"Shape": "Sphere", "Size": 2, "Sides": 4})", 4 / 3.f},
      {R"({"Shape": "Dome", "Size": [2, 2, 1], "Sides": 96})", 2 * std::numbers::pi_v<float> / 3},
      {R"({"Shape": "Ring", "Size": 2, "Sides": 3, "Arc": 270, "Hole": 0.5})", 2.25f},
      {R"({"Shape": "Prism", "Points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]})", 3},
      {R"({"Model": "models/brick.json", "At": [2, 2, 0], "Turn": [10, 20, 30], "Mirror": "XY"})", 24},
      {R"({"Parts": [{"Shape": "Box", "Repeat": {"Count": 2, "Step": [2, 0, 0]}}], "Radial": 3, "Scale": [-2, 1, 1]})",
       12},
  };
  for (const Case& c : cases) {
    const Mesh* mesh = Load(c.Text);
    ASSERT_NE(mesh, nullptr) << c.Text;
    EXPECT_NEAR(VolumeOf(mesh->GetGeometry()), c.Volume, 0.01f) << c.Text;
  }
}

TEST_F(ModelTest, TheTopIsTowardsNegativeZAndColoursAreHandedDown) {
  const Mesh* mesh =
      Load(R"({"Color": "#FF0000", "Parts": [{"Shape": "Cone", "At": [0, 0, -0.5], "TipColor": "#00FF00"}]})");
  for (const Vertex& vertex : mesh->GetGeometry().Vertices) {
    // Finds the tip by its place on the axis, which also means that the base may have no vertex at
    // its centre.
    const bool bTip = IsZero(Vec2(vertex.Position));
    EXPECT_FLOAT_EQ(vertex.Position.z, bTip ? -1 : 0);
    EXPECT_EQ(vertex.Color, bTip ? Vec4(0, 1, 0, 1) : Vec4(1, 0, 0, 1));
  }
}

TEST_F(ModelTest, ABrokenModelNamesItsFile) {
  // The first text is saved as toy_1.json and so refers to itself. The last asks for 2000 times
  // 2000 boxes, four million, which has to be refused.
  for (const char* text : {R"({"Model": "models/toy_1.json"})", R"({"Shape": "Torus"})",
                           R"({"Shape": "Cone", "Sides": 2})", R"({"Parts": [{"Size": 2}]})", R"({"Shape": "Prism"})",
                           R"({"Shape": "Box", "Radial": 2000, "Repeat": {"Count": 2000}})"}) {
    EXPECT_EQ(Load(text), nullptr) << text;
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(fmt::format("models/toy_{}.json", Count)))) << text;
  }
}

}  // namespace
}  // namespace host
