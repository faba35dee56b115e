#pragma once
// A polyline of `width` world units through `positions` (world space, or the object's local
// space when `useWorldSpace` is false), coloured from `startColor` to `endColor` (times the
// material's "_Color" when a material is set). With `numCapVertices` above 0 an open line ends
// in round caps (half discs of that many extra points), so a very short line is a round dab.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;
  int numCapVertices = 0;
  std::shared_ptr<Material> material;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : count); }
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  float SortDepth() const override;
  void Render(RenderContext& context, const Camera& camera) override;
  // Fields: "positions" ([[x, y, z], ...]), "width" or "startWidth"/"endWidth", "color" or
  // "startColor"/"endColor", "useWorldSpace", "loop", "numCapVertices" (0 to 90), "material", "sortingOrder".
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  std::vector<Vector2> _points;
  std::vector<float> _widths;
  std::vector<Vertex> _scratch;
  std::vector<int> _indices;

  // A half disc of `numCapVertices` points round the end at `end` (0 or the last point),
  // joined to that end's two body vertices.
  void AddCap(int end);
};

}  // namespace Engine
