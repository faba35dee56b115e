#pragma once
// A mesh: vertices (local units), optional per-vertex colours and texture coordinates
// (0..1, v down), and triangles (three vertex indices each).

#include <memory>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace Engine {

class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Color> colors;  // empty: white
  std::vector<Vector2> uv;    // empty: (0, 0)
  std::vector<int> triangles;

  // A width x height quad centred on the origin (vertices bottom-left, bottom-right, top-right, top-left).
  static std::shared_ptr<Mesh> Quad(float width = 1.f, float height = 1.f);
  // A disc of `segments` triangles.
  static std::shared_ptr<Mesh> Circle(float radius = 0.5f, int segments = 32);

  // Lowest and highest vertex y (the gradient spans these); recomputed by RecalculateBounds.
  float MinY() const { return _minY; }
  float MaxY() const { return _maxY; }
  void RecalculateBounds();

 private:
  float _minY = 0, _maxY = 0;
};

}  // namespace Engine
