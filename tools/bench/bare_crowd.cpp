// The crowd scene on bare Box2D, the yardstick for `playtest crowd`: N bodies press on a standing player.
// Prints the median milliseconds per frame: `build/release/bare_crowd 1000`.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int, char** argv) {
  const int count = std::atoi(argv[1]);
  b2World world({0, 0});
  auto circle = [&](b2BodyType type, b2Vec2 at, float radius) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.fixedRotation = true;
    b2CircleShape shape;
    shape.m_radius = radius;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&shape, 1)->SetFriction(0);
    return body;
  };
  circle(b2_staticBody, {0, 0}, 0.6f);
  std::vector<b2Body*> bodies;
  std::vector<b2Vec2> headings(count);
  for (int i = 0; i < count; ++i) {
    const float r = 0.55f * std::sqrt(i + 8.f), a = 2.39996f * i;
    bodies.push_back(circle(b2_dynamicBody, {r * std::cos(a), r * std::sin(a)}, 0.4f));
  }
  std::vector<double> ms;
  for (int frame = 0; frame < 900; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      if (frame % 60 == 0) (headings[i] = -bodies[i]->GetPosition()).Normalize();
      bodies[i]->SetLinearVelocity(2.f * headings[i]);
    }
    world.Step(1 / 60.f, 8, 3);
    if (frame >= 300)
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.3f\n", ms[ms.size() / 2]);
}
