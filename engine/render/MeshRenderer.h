#pragma once
// A mesh drawn with a material. `GetMaterial()` gives this renderer its own copy of the
// shared material on first use (Unity's `renderer.material`); `SharedMaterial()` is the one
// shared with every other renderer that uses it (Unity's `sharedMaterial`).

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh = Mesh::Quad();

  Material* SharedMaterial() const { return _shared.get(); }
  const std::shared_ptr<Material>& SharedMaterialPtr() const { return _shared; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own instance (copied from the shared material at first use).
  Material* GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  void Render(RenderContext& context, const Camera& camera) override;
  // Fields: "mesh" ("quad" or "circle"), "size" ([w, h] of the quad, or the circle's
  // diameter), "segments" (circle), "material" (resource path or inline object),
  // "sortingOrder".
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  std::shared_ptr<Material> _shared = std::make_shared<Material>();
  bool _instanced = false;
  std::vector<Vertex> _scratch;
};

}  // namespace Engine
