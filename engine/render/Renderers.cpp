// Renderer base, SpriteRenderer, MeshRenderer and LineRenderer.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

// Recurses up the parent chain with each parent's matrix on the left, so a point goes through its
// own scale, rotation and translation first and the root's last. Swapping the factors would apply
// the parents first. Position and scale in z are left out, so renderers take depth from the
// transform separately.
Affine2 WorldMatrix(const Transform& t) {
  const Vector3 p = t.LocalPosition();
  const Vector3 s = t.LocalScale();
  const Affine2 local = Affine2::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
  if (const Transform* parent = t.Parent()) return WorldMatrix(*parent) * local;
  return local;
}

float Renderer::SortDepth() const { return GetTransform().Position().z; }

// The current values are passed as the fallbacks for fields the template leaves out. Derived Load
// methods call this one before reading their own fields.
void Renderer::Load(const nlohmann::json& f, TemplateContext& ctx) {
  sortingOrder = ctx.Int(f, "sortingOrder", sortingOrder);
  SetEnabled(ctx.Bool(f, "enabled", Enabled()));
}

// ---------------------------------------------------------------------------- SpriteRenderer

namespace {
// A local-space rectangle of an object, projected, with its texture region.
void DrawLocalRect(RenderContext& ctx, const Camera& camera, const Affine2& m, float z, Rect local, float u0, float v0,
                   float u1, float v1, const Texture* tex, Color tint, BlendMode blend) {
  // Counter-clockwise from the lower-left corner; the texture coordinates below must keep the same
  // order.
  const Vector2 lc[4] = {
      {local.x, local.y}, {local.XMax(), local.y}, {local.XMax(), local.YMax()}, {local.x, local.YMax()}};
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vector2 w = m.Apply(lc[i]);
    corners[i] = camera.WorldToTarget({w.x, w.y, z});
  }
  // Local y grows upwards but v grows downwards, so the two lower corners take v1 and the two
  // upper ones v0.
  const Vector2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  const Color colors[4] = {tint, tint, tint, tint};
  ctx.DrawQuadTarget(tex, corners, uvs, colors, blend);
}
}  // namespace

namespace {
// The liquid sprites in the order they were enabled. One that leaves only clears its place, and
// the gaps are closed in one pass (before the list is read, or once they are half of it), so
// a field of many drops starts and ends in time proportional to its drops.
struct LiquidRegistry {
  // Borrowed pointers; null marks the place of a sprite that has left. Each registered sprite
  // remembers its index here in _registrySlot.
  std::vector<SpriteRenderer*> sprites;
  std::size_t gaps = 0;
};
LiquidRegistry& Liquids() {
  static LiquidRegistry registry;
  return registry;
}
}  // namespace

// Erasing the nulls keeps the order but shifts later sprites down, so each slot is rewritten. With
// a stale slot, a sprite leaving later would clear another sprite's place.
void SpriteRenderer::CloseRegistryGaps() {
  LiquidRegistry& registry = Liquids();
  std::erase(registry.sprites, nullptr);
  for (std::size_t i = 0; i < registry.sprites.size(); ++i) registry.sprites[i]->_registrySlot = i;
  registry.gaps = 0;
}

// Closes the gaps first so readers meet no null. The result refers to the live list: a liquid
// sprite enabled, disabled or destroyed while it is being walked changes it.
const std::vector<SpriteRenderer*>& SpriteRenderer::LiquidSprites() {
  if (Liquids().gaps > 0) CloseRegistryGaps();
  return Liquids().sprites;
}

// Without this the registry would keep a pointer to a destroyed sprite.
SpriteRenderer::~SpriteRenderer() { Register(false); }

void SpriteRenderer::Register(bool on) {
  // Makes repeated calls harmless, such as the destructor after OnDisable. It also guards
  // _registrySlot, which means something only while the sprite is registered.
  if (on == _registered) return;
  LiquidRegistry& registry = Liquids();
  if (on) {
    _registrySlot = registry.sprites.size();
    registry.sprites.push_back(this);
  } else {
    registry.sprites[_registrySlot] = nullptr;
    // With 10 entries, five gaps are left alone (5 * 2 is not above 10) and the sixth closes them,
    // leaving four sprites. Waiting for half the list spreads the cost of a pass over many
    // removals.
    if (++registry.gaps * 2 > registry.sprites.size()) CloseRegistryGaps();
  }
  _registered = on;
}

void SpriteRenderer::SetLiquid(bool liquid) {
  _liquid = liquid;
  // A sprite that is inactive or disabled just keeps the flag; OnEnable registers it later.
  Register(liquid && IsActiveAndEnabled());
}

void SpriteRenderer::OnEnable() { Register(_liquid); }
void SpriteRenderer::OnDisable() { Register(false); }

// Liquid sprites give way while any liquid renderer is active; with none active they are drawn
// like ordinary sprites.
bool SpriteRenderer::DrawsNothing() const { return _liquid && LiquidRenderer::AnyActive(); }

void SpriteRenderer::Render(RenderContext& ctx, const Camera& camera) {
  if (DrawsNothing()) return;
  if (!sprite || !sprite->texture || color.a <= 0) return;
  const Transform& t = GetTransform();
  const float z = t.Position().z;
  if (!camera.Sees(z)) return;
  const Affine2 m = WorldMatrix(t);
  const Vector2 natural = sprite->Size();
  const Vector2 sz = sliced ? size : natural;
  // The pivot is a fraction of the size and lands on the object's origin: a 2 x 1 sprite with
  // pivot (0.5, 0.5) spans -1 to 1 in x and -0.5 to 0.5 in y.
  const Rect local{-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y, sz.x, sz.y};
  float u0 = sprite->U0(), u1 = sprite->U1(), v0 = sprite->V0(), v1 = sprite->V1();
  // Flipping swaps texture coordinates and leaves the rectangle alone, so the picture is mirrored
  // in place and not about the pivot.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const auto& b = sprite->border;
  const bool hasBorder = b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0;
  // Nine-slicing needs a border and no flip. Otherwise one quad is stretched over the whole
  // rectangle, which for a sliced sprite still has the size set in `size`.
  if (!sliced || !hasBorder || flipX || flipY) {
    DrawLocalRect(ctx, camera, m, z, local, u0, v0, u1, v1, sprite->texture.get(), color, blend);
    return;
  }
  const float ppu = sprite->pixelsPerUnit;
  const float tw = static_cast<float>(sprite->texture->Width()), th = static_cast<float>(sprite->texture->Height());
  // Borders are in texture pixels, so dividing by pixels per unit gives local units and keeps them
  // the same width at any size. With 100 pixels per unit, 20-pixel side borders and a centred
  // width of 3, the cuts are -1.5, -1.3, 1.3 and 1.5.
  const float xs[4] = {local.x, local.x + b.left / ppu, local.XMax() - b.right / ppu, local.XMax()};
  const float ys[4] = {local.y, local.y + b.bottom / ppu, local.YMax() - b.top / ppu, local.YMax()};
  const float us[4] = {sprite->rect.x / tw, (sprite->rect.x + b.left) / tw, (sprite->rect.XMax() - b.right) / tw,
                       sprite->rect.XMax() / tw};
  // Runs from the bottom of the sprite's rectangle to its top, so that vs[i] belongs to ys[i]
  // although texture y points down.
  const float vs[4] = {sprite->rect.YMax() / th, (sprite->rect.YMax() - b.bottom) / th, (sprite->rect.y + b.top) / th,
                       sprite->rect.y / th};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Skips cells without area: those of a zero border, and the middle ones when opposite
      // borders meet or overlap in a small rectangle.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      DrawLocalRect(ctx, camera, m, z, Rect{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, us[col],
                    vs[row + 1], us[col + 1], vs[row], sprite->texture.get(), color, blend);
    }
}

void SpriteRenderer::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Renderer::Load(f, ctx);
  sprite = ReadSprite(f, "sprite", sprite, ctx);
  color = ReadColor(f, "color", color, ctx);
  flipX = ctx.Bool(f, "flipX", flipX);
  flipY = ctx.Bool(f, "flipY", flipY);
  blend = ReadBlendMode(f, "blend", blend, ctx);
  sliced = ctx.Bool(f, "sliced", sliced);
  size = ReadVector2(f, "size", size, ctx);
  // Sets the flag without touching the registry; OnEnable or SetLiquid does the registering.
  _liquid = ctx.Bool(f, "liquid", _liquid);
}

// ------------------------------------------------------------------------------ MeshRenderer

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // A null material becomes a default one, because Render and GetMaterial use _shared without a
  // check.
  _shared = material ? std::move(material) : std::make_shared<Material>();
  _instanced = false;
}

// Clones the shared material on the first call and returns that same clone afterwards, so changes
// made through the pointer stay with this renderer. SetSharedMaterial drops the clone, so the
// pointer should not be kept across it.
Material* MeshRenderer::GetMaterial() {
  if (!_instanced) {
    _shared = _shared->Clone();
    _instanced = true;
  }
  return _shared.get();
}

void MeshRenderer::Render(RenderContext& ctx, const Camera& camera) {
  if (!mesh || mesh->vertices.size() < 3 || mesh->triangles.size() < 3) return;
  const Material& mat = *_shared;
  const Transform& t = GetTransform();
  const Vector3 pos = t.Position();
  // Tests the object's own depth, not that of each vertex.
  if (!camera.Sees(pos.z)) return;
  const Affine2 m = WorldMatrix(t);
  // The matrix covers x and y only, so vertex depth is scaled separately.
  const float scaleZ = t.LossyScale().z;
  const Color top = mat.MainColor();
  const Color bottom = mat.shader == Material::Shader::Gradient ? mat.BottomColor() : top;
  const float minY = mesh->MinY(), spanY = mesh->MaxY() - mesh->MinY();
  const std::size_t n = mesh->vertices.size();
  _scratch.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3& v = mesh->vertices[i];
    const Vector2 w = m.Apply({v.x, v.y});
    Vertex& out = _scratch[i];
    out.position = camera.WorldToTarget({w.x, w.y, pos.z + v.z * scaleZ});
    Color c = top;
    // The blend follows the mesh's own y, so the gradient turns with the object. For a mesh from
    // -0.5 to 0.5, a vertex at y = 0 is halfway between the colours. A mesh of no height takes the
    // top colour, which avoids dividing by zero.
    if (mat.shader == Material::Shader::Gradient) c = Color::Lerp(bottom, top, spanY > 0 ? (v.y - minY) / spanY : 1.f);
    // The colour and uv lists may be shorter than the vertex list; vertices past their end keep
    // the material colour and get uv (0, 0).
    if (i < mesh->colors.size()) c = c * mesh->colors[i];
    out.color = c;
    out.uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{0, 0};
  }
  // A quad (a butterfly's frame, the ground) is drawn as a sprite: the software renderer
  // copies a kept picture of it instead of filling two triangles.
  static constexpr int kQuadTriangles[6] = {0, 1, 2, 0, 2, 3};
  // This form of std::equal compares the lengths too, so four vertices with more or other indices
  // go to DrawTriangles.
  if (n == 4 && std::equal(mesh->triangles.begin(), mesh->triangles.end(), kQuadTriangles, kQuadTriangles + 6)) {
    const Vector2 corners[4] = {_scratch[0].position, _scratch[1].position, _scratch[2].position, _scratch[3].position};
    const Vector2 uvs[4] = {_scratch[0].uv, _scratch[1].uv, _scratch[2].uv, _scratch[3].uv};
    const Color colors[4] = {_scratch[0].color, _scratch[1].color, _scratch[2].color, _scratch[3].color};
    ctx.DrawQuad(mat.MainTexture(), corners, uvs, colors, mat.blend);
    return;
  }
  ctx.DrawTriangles(mat.MainTexture(), _scratch.data(), static_cast<int>(n), mesh->triangles.data(),
                    static_cast<int>(mesh->triangles.size()), mat.blend);
}

void MeshRenderer::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Renderer::Load(f, ctx);
  const std::string kind = ctx.String(f, "mesh", "quad");
  if (kind == "quad") {
    // `size` is read by kind: width and height for a quad, a single diameter for a circle.
    const Vector2 s = ReadVector2(f, "size", {1, 1}, ctx);
    mesh = Mesh::Quad(s.x, s.y);
  } else if (kind == "circle") {
    const float d = ctx.Float(f, "size", 1.f);
    mesh = Mesh::Circle(d * 0.5f, ctx.Int(f, "segments", 32));
  } else {
    ctx.Fail("mesh", "must be \"quad\" or \"circle\"");
  }
  SetSharedMaterial(ReadMaterial(f, "material", _shared, ctx));
}

// ------------------------------------------------------------------------------ LineRenderer

void LineRenderer::SetPosition(int index, Vector3 position) {
  // An index out of range is ignored here, and GetPosition answers it with a zero vector.
  if (index >= 0 && index < PositionCount()) positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? positions[index] : Vector3{};
}

float LineRenderer::SortDepth() const {
  if (positions.empty()) return GetTransform().Position().z;
  // The first point stands for the whole line, whatever the depth of the others.
  return useWorldSpace ? positions[0].z : GetTransform().TransformPoint(positions[0]).z;
}

void LineRenderer::Render(RenderContext& ctx, const Camera& camera) {
  const int n = PositionCount();
  // Besides having nothing to draw, fewer than two points would make the divisions by n - 1 below
  // fail.
  if (n < 2) return;
  const Color matColor = material ? material->MainColor() : Color::White();
  const Affine2 m = useWorldSpace ? Affine2{} : WorldMatrix(GetTransform());
  const float baseZ = useWorldSpace ? 0.f : GetTransform().Position().z;
  _points.resize(n);
  _widths.resize(n);
  for (int i = 0; i < n; ++i) {
    const Vector3& p = positions[i];
    const Vector2 w = m.Apply({p.x, p.y});
    const float z = baseZ + p.z;
    // Runs from 0 to 1 by point index, not by length: the third of five points gets 0.5 however
    // far apart they are.
    const float k = static_cast<float>(i) / static_cast<float>(n - 1);
    _points[i] = camera.WorldToTarget({w.x, w.y, z});
    // Widths are in world units; scaling by the pixels per unit at each point's depth lets the
    // line narrow with distance.
    _widths[i] = Mathf::LerpUnclamped(startWidth, endWidth, k) * camera.PixelsPerUnitAt(z);
  }
  _scratch.resize(static_cast<std::size_t>(n) * 2);
  _indices.clear();
  auto segmentNormal = [&](int a, int b) {
    const Vector2 d = (_points[b] - _points[a]).Normalized();
    return Vector2{-d.y, d.x};
  };
  for (int i = 0; i < n; ++i) {
    Vector2 normal;
    const bool hasPrev = i > 0 || loop, hasNext = i < n - 1 || loop;
    // Adding n before the remainder keeps the index of the point before the first from going
    // negative; it becomes n - 1.
    const int prev = (i - 1 + n) % n, next = (i + 1) % n;
    const Vector2 np = hasPrev ? segmentNormal(prev, i) : Vector2{};
    const Vector2 nn = hasNext ? segmentNormal(i, next) : Vector2{};
    // The sum of the two unit normals points along the bisector of the joint.
    normal = (np + nn).Normalized();
    float miter = 1.f;
    if (hasPrev && hasNext && normal.SqrMagnitude() > 0) {
      const float dot = Vector2::Dot(normal, nn);
      // Moving along the bisector by 1 / cos of half the turn keeps both segments at full width: a
      // right-angle turn has dot 0.707 and gives 1.41. From a 120-degree turn on (dot 0.5) the
      // factor stays at 2, so sharp joints do not grow long spikes.
      miter = dot > 0.5f ? 1.f / dot : 2.f;
    }
    // The two normals cancel where the line doubles straight back, so one segment's normal is used
    // instead.
    if (normal.SqrMagnitude() == 0) normal = hasNext ? nn : np;
    const float k = static_cast<float>(i) / static_cast<float>(n - 1);
    const Color c = Color::Lerp(startColor, endColor, k) * matColor;
    const Vector2 off = normal * (_widths[i] * 0.5f * miter);
    // Point i owns vertices 2i and 2i + 1, one on each side. The segment indices and AddCap rely
    // on this layout.
    _scratch[2 * i] = {_points[i] - off, c, {k, 1}};
    _scratch[2 * i + 1] = {_points[i] + off, c, {k, 0}};
  }
  const int segments = loop ? n : n - 1;
  for (int s = 0; s < segments; ++s) {
    // The remainder matters for a loop, whose last segment joins the last point to the first.
    const int a = s, b = (s + 1) % n;
    _indices.insert(_indices.end(), {2 * a, 2 * b, 2 * b + 1, 2 * a, 2 * b + 1, 2 * a + 1});
  }
  // Caps come after the body because they read its vertices and append their own, leaving the
  // body's indices valid.
  if (!loop && numCapVertices > 0) {
    AddCap(0);
    AddCap(n - 1);
  }
  ctx.DrawTriangles(material ? material->MainTexture() : nullptr, _scratch.data(), static_cast<int>(_scratch.size()),
                    _indices.data(), static_cast<int>(_indices.size()), material ? material->blend : BlendMode::Alpha);
}

void LineRenderer::AddCap(int end) {
  // The cap turns from one body vertex of the end to the other round the outside: its points
  // lie on the circle of the end's half width, about the end point.
  const int from = 2 * end + (end == 0 ? 1 : 0), to = 2 * end + (end == 0 ? 0 : 1);
  const Vector2 centre = _points[end];
  // The end's other body vertex lies at -a, so half a turn from here reaches it.
  const Vector2 a = _scratch[from].position - centre;
  const float radius = a.Magnitude();
  if (radius <= 0) return;  // a line of one repeated point has no width to cap
  const Vector2 startAxis = a * (1.f / radius);
  const int inner = end == 0 ? 1 : end - 1;
  const Vector2 out = (centre - _points[inner]).Normalized();  // away from the neighbouring point
  // Colour and uv are copied out because push_back may move the vertices.
  const Color color = _scratch[from].color;
  const Vector2 uv{_scratch[from].uv.x, 0.5f};
  const int centreIndex = static_cast<int>(_scratch.size());
  _scratch.push_back({centre, color, uv});
  int previous = from;
  for (int i = 1; i <= numCapVertices; ++i) {
    // Divides the half turn into numCapVertices + 1 equal steps: one cap vertex sits at 90 degrees
    // and gives a pointed end, three sit at 45, 90 and 135.
    const float angle = Mathf::PI * static_cast<float>(i) / static_cast<float>(numCapVertices + 1);
    const int index = static_cast<int>(_scratch.size());
    _scratch.push_back({centre + (startAxis * std::cos(angle) + out * std::sin(angle)) * radius, color, uv});
    _indices.insert(_indices.end(), {centreIndex, previous, index});
    previous = index;
  }
  // The last triangle closes the fan on the existing body vertex.
  _indices.insert(_indices.end(), {centreIndex, previous, to});
}

void LineRenderer::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Renderer::Load(f, ctx);
  if (auto it = f.find("positions"); it != f.end()) {
    if (!it->is_array()) ctx.Fail("positions", "must be an array of points");
    positions.clear();
    for (const auto& p : *it) {
      if (!p.is_array() || p.size() < 2 || p.size() > 3 || !p[0].is_number() || !p[1].is_number() ||
          (p.size() == 3 && !p[2].is_number()))
        ctx.Fail("positions", "every point must be [x, y] or [x, y, z]");
      positions.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.f});
    }
  }
  // -1 marks a missing width. The common width and colour are applied before the start and end
  // fields, so that those can override them.
  const float w = ctx.Float(f, "width", -1.f);
  if (w >= 0) SetWidth(w);
  startWidth = ctx.Float(f, "startWidth", startWidth);
  endWidth = ctx.Float(f, "endWidth", endWidth);
  if (f.contains("color")) SetColor(ReadColor(f, "color", startColor, ctx));
  startColor = ReadColor(f, "startColor", startColor, ctx);
  endColor = ReadColor(f, "endColor", endColor, ctx);
  useWorldSpace = ctx.Bool(f, "useWorldSpace", useWorldSpace);
  loop = ctx.Bool(f, "loop", loop);
  numCapVertices = ctx.Int(f, "numCapVertices", numCapVertices);
  if (numCapVertices < 0 || numCapVertices > 90) ctx.Fail("numCapVertices", "must be 0 to 90");
  material = ReadMaterial(f, "material", material, ctx);
}

}  // namespace Engine
