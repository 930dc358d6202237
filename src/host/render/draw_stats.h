#pragma once

namespace host {

/// What one picture cost.
struct DrawStats {
  int DrawCalls = 0;
  int Triangles = 0;

  void CountDraw(int InTriangles) {
    ++DrawCalls;
    Triangles += InTriangles;
  }
};

}  // namespace host
