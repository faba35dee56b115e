/*
 * Draws the scene's renderers, camera by camera, and then the overlay passes into a picture of the
 * logical size, which can be presented in a window or read back. RenderFrame binds the
 * destination, collects and sorts the renderers, and runs the passes; Present and ReadPixels work
 * on what it left. A picture drawn straight into the window is lost once shown, so `_direct` and
 * `_shown` together decide when those two must draw again. Pass lists keep their layout while a
 * frame is being drawn: additions wait in pending lists and cancelled entries are only marked.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
// Head of a chain: a new system stores the former value in `_previous`, and its destructor puts
// that back if it is still the current one.
RenderSystem* g_current = nullptr;

// The largest 9:16 (logical aspect) rectangle centred in w x h.
SDL_FRect Letterbox(int w, int h, int logicalW, int logicalH) {
  // Empty sizes give an empty rectangle, which WindowToScreen tests for before dividing by it.
  if (w <= 0 || h <= 0 || logicalW <= 0 || logicalH <= 0) return {0, 0, 0, 0};
  // The smaller ratio makes both sides fit. For a 1920 x 1080 window and a 1080 x 1920 logical
  // screen it is 0.5625: the picture is 607.5 x 1080, with 656.25 left free on either side.
  const float scale = std::min(static_cast<float>(w) / logicalW, static_cast<float>(h) / logicalH);
  const float dw = logicalW * scale, dh = logicalH * scale;
  return {(w - dw) * 0.5f, (h - dh) * 0.5f, dw, dh};
}
}  // namespace

RenderSystem* RenderSystem::Current() { return g_current; }

std::unique_ptr<RenderSystem> RenderSystem::CreateHeadless(std::string* error) {
  std::unique_ptr<RenderSystem> rs(new RenderSystem());
  rs->_width = Screen::Width();
  rs->_height = Screen::Height();
  rs->_surface = SDL_CreateRGBSurfaceWithFormat(0, rs->_width, rs->_height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!rs->_surface) {
    if (error) *error = std::string("cannot create the headless frame buffer: ") + SDL_GetError();
    return nullptr;
  }
  rs->_renderer = SDL_CreateSoftwareRenderer(rs->_surface);
  if (!rs->_renderer) {
    if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  rs->_context = std::make_unique<RenderContext>(rs->_renderer);
  rs->_context->SetTargetSize(rs->_width, rs->_height);
  // Published only after all creation steps have succeeded, so a failed attempt leaves Current()
  // as it was.
  rs->_previous = g_current;
  g_current = rs.get();
  if (Runtime::HasCurrent()) rs->Attach(Runtime::Current());
  return rs;
}

std::unique_ptr<RenderSystem> RenderSystem::CreateForWindow(SDL_Window* window, bool software, std::string* error) {
  std::unique_ptr<RenderSystem> rs(new RenderSystem());
  rs->_window = window;
  rs->_width = Screen::Width();
  rs->_height = Screen::Height();
  if (!software) rs->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Reached when software was asked for and also when the accelerated renderer could not be made;
  // an error is reported only if this fails too.
  if (!rs->_renderer)
    rs->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!rs->_renderer) {
    if (error) *error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it has to be set before textures are made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  rs->_target =
      SDL_CreateTexture(rs->_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rs->_width, rs->_height);
  if (!rs->_target) {
    if (error) *error = std::string("cannot create the frame texture: ") + SDL_GetError();
    SDL_DestroyRenderer(rs->_renderer);
    // Cleared so that the destructor, which runs on this return, does not destroy the renderer a
    // second time.
    rs->_renderer = nullptr;
    return nullptr;
  }
  SDL_SetTextureScaleMode(rs->_target, SDL_ScaleModeLinear);
  // The copy into the window replaces its pixels whatever alpha the frame holds.
  SDL_SetTextureBlendMode(rs->_target, SDL_BLENDMODE_NONE);
  rs->_context = std::make_unique<RenderContext>(rs->_renderer);
  rs->_context->SetTargetSize(rs->_width, rs->_height);
  // Binding comes before the clear, so that black reaches the place frames will go; a new target
  // texture has undefined contents.
  rs->BindTarget();
  rs->_context->Clear(Color::Black());
  rs->_previous = g_current;
  g_current = rs.get();
  if (Runtime::HasCurrent()) rs->Attach(Runtime::Current());
  return rs;
}

RenderSystem::~RenderSystem() {
  *_alive = false;
  // Order matters: the phase hook goes first so that no frame starts during teardown, then the
  // context and the target while their renderer still exists, and the surface last because the
  // headless renderer draws into it.
  _phase.Dispose();
  _context.reset();
  if (_target) SDL_DestroyTexture(_target);
  if (_renderer) {
    SDL_DestroyRenderer(_renderer);
    ++detail::RendererGeneration();
  }
  if (_surface) SDL_FreeSurface(_surface);
  if (g_current == this) g_current = _previous;
}

void RenderSystem::Attach(Runtime& runtime) {
  // Attaching again replaces the earlier hook, so one system is never drawn by two runtimes.
  _phase.Dispose();
  _runtime = &runtime;
  _phase = runtime.Phase(FramePhase::Render).Subscribe([this] {
    if (!_everyFrame && !_requested) return;
    // Cleared before drawing: several requests ahead of a frame cost one drawing, and a request
    // made during it counts for the next frame.
    _requested = false;
    RenderFrame();
  });
}

bool RenderSystem::BindTarget() {
  if (!_renderer) return false;
  if (_window) {
    // A window that shows the logical screen pixel for pixel is drawn into straight: a software
    // OpenGL driver would otherwise rasterise the frame twice (into the target, then its copy)
    // and wake its threads once more a frame. The window's own size is asked for, since the
    // renderer's output size is its target's while one is set.
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(_window, &w, &h);
    _direct = w == _width && h == _height;
  }
  SelectTarget();
  return true;
}

void RenderSystem::SelectTarget() {
  // Null means the renderer's own output. That is the window when drawing straight, and the
  // surface when headless, where `_target` is null as well.
  SDL_Texture* target = _direct ? nullptr : _target;
  if (SDL_GetRenderTarget(_renderer) != target) SDL_SetRenderTarget(_renderer, target);
}

void RenderSystem::Collect(SceneObject& object) {
  // An inactive object hides its whole subtree, since its children are not visited either.
  if (!object.ActiveSelf()) return;
  for (const auto& c : object.Components()) {
    Renderer* r = c->AsRenderer();
    if (r && r->Enabled() && !r->DrawsNothing())
      _items.push_back({r, r->sortingOrder, r->SortDepth(), static_cast<int>(_items.size())});
  }
  for (const auto& child : object.Children()) Collect(*child);
}

namespace {
template <class P>
void InsertByOrder(std::vector<P>& list, P pass) {
  // Stops at the first strictly greater order, so equals keep their order of arrival: a new 1 put
  // into 0, 1, 2 lands between the 1 and the 2.
  auto at = std::find_if(list.begin(), list.end(), [&](const P& p) { return p.order > pass.order; });
  list.insert(at, std::move(pass));
}
}  // namespace

// Runs only outside drawing, because inserting or erasing could move a function that is being
// executed. Erasing comes after the merge, so passes cancelled while still pending disappear too.
void RenderSystem::MergePending() {
  for (auto& p : _pendingOverlays) InsertByOrder(_overlays, std::move(p));
  for (auto& p : _pendingWorldPasses) InsertByOrder(_worldPasses, std::move(p));
  _pendingOverlays.clear();
  _pendingWorldPasses.clear();
  std::erase_if(_overlays, [](const auto& p) { return p.id == 0; });
  std::erase_if(_worldPasses, [](const auto& p) { return p.id == 0; });
}

void RenderSystem::RenderFrame() {
  if (!BindTarget()) return;
  MergePending();
  _drawing = true;
  RenderContext& ctx = *_context;
  ctx.SetTransform(Affine2::Identity());

  _items.clear();
  if (SceneManager::HasCurrent()) SceneManager::Current().ForEachRoot([this](SceneObject& root) { Collect(root); });
  // Lower order first, then greater depth, then scene traversal order. The index settles ties that
  // std::sort, which is not stable, would leave open. Items with (order, depth) of (0, 5), (0, 2)
  // and (1, 9) draw in that sequence.
  std::sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });

  _cameras.clear();
  for (Camera* c : Camera::AllCameras())
    if (c->IsActiveAndEnabled()) _cameras.push_back(c);
  // Stable by depth (insertion sort: few cameras, no allocation).
  for (std::size_t i = 1; i < _cameras.size(); ++i)
    for (std::size_t j = i; j > 0 && _cameras[j - 1]->depth > _cameras[j]->depth; --j)
      std::swap(_cameras[j - 1], _cameras[j]);

  // When the first camera does not clear, or there is none, black removes the previous frame.
  if (_cameras.empty() || !_cameras.front()->clearWithBackground) ctx.Clear(Color::Black());
  for (Camera* camera : _cameras) {
    // Stays 0 for later cameras, which draw all the items; only the first camera skips those
    // already drawn in its backdrop.
    std::size_t first = 0;
    if (camera == _cameras.front() && camera->clearWithBackground) {
      // The backdrop: the clear and the renderers ordered under everything else.
      while (first < _items.size() && _items[first].order < kBackdropOrder) ++first;
      if (first > 0)
        ctx.DrawBackdrop([&] {
          // DrawBackdrop may run this block twice, once to sign it and once to draw it, so it sets
          // its own transform and has to make the same calls both times.
          ctx.Clear(camera->backgroundColor);
          ctx.SetTransform(Affine2::Identity());
          for (std::size_t i = 0; i < first; ++i) _items[i].renderer->Render(ctx, *camera);
        });
      else
        ctx.Clear(camera->backgroundColor);
    } else if (camera->clearWithBackground) {
      ctx.Clear(camera->backgroundColor);
    }
    ctx.SetTransform(Affine2::Identity());
    for (std::size_t i = first; i < _items.size(); ++i) _items[i].renderer->Render(ctx, *camera);
    for (std::size_t i = 0; i < _worldPasses.size(); ++i)
      if (_worldPasses[i].id != 0) {
        // Reset before each pass, since the renderers or an earlier pass may have left another
        // transform.
        ctx.SetTransform(Affine2::Identity());
        _worldPasses[i].fn(ctx, *camera);
      }
    ctx.Flush();
  }
  // Indexed, with the id read just before use, so a pass cancelled by an earlier one in the same
  // frame is skipped.
  for (std::size_t i = 0; i < _overlays.size(); ++i) {
    if (_overlays[i].id == 0) continue;
    ctx.SetTransform(ctx.ScreenSpaceTransform());
    _overlays[i].fn(ctx);
    ctx.Flush();
  }
  ctx.SetTransform(Affine2::Identity());
  ctx.EndFrame();
  _drawing = false;
  // Passes added during this frame join the lists here and first run in the next one.
  MergePending();
  _shown = false;
  // Without a runtime the system counts its own frames, the first being 0.
  _lastRenderedFrame = Runtime::HasCurrent() ? Runtime::Current().GetClock().FrameCount() : _lastRenderedFrame + 1;
}

void RenderSystem::Present() {
  if (!_window || !_renderer) return;
  // The window's picture is gone once shown: a frame shown again is drawn again.
  if (_direct && _shown) RenderFrame();
  if (_direct) {
    _context->Flush();
    SDL_RenderPresent(_renderer);
    _shown = true;
    return;
  }
  // Pending batches must go out while the target is still bound, or they would land in the window.
  _context->Flush();
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  int w = 0, h = 0;
  // Asked after the target is unbound; while one is set, SDL reports the target's size here.
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  const SDL_FRect dst = Letterbox(w, h, _width, _height);
  SDL_RenderCopyF(_renderer, _target, nullptr, &dst);
  SDL_RenderPresent(_renderer);
  // Bound again so that later drawing goes into the logical picture and not the window.
  SDL_SetRenderTarget(_renderer, _target);
  _shown = true;
}

bool RenderSystem::ReadPixels(Image& out) {
  if (!_renderer) return false;
  if (_direct && _shown) {
    RenderFrame();  // drawn straight into the window, whose picture is gone once shown
  } else {
    SelectTarget();  // where the last frame went, even if the window has been resized since
  }
  _context->Flush();
  out.width = _width;
  out.height = _height;
  // Widened before multiplying, so the byte count is not computed in int.
  out.rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
  // Rows are packed without padding, four bytes per pixel in R, G, B, A order on any platform.
  return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), _width * 4) == 0;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  Image image;
  if (!ReadPixels(image)) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  // Every pixel opaque: the player sees no transparency.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image.SavePng(file, error);
}

Subscription RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
  // Ids start at 1, which leaves 0 free to mark a cancelled pass. World passes draw on the same
  // counter.
  const std::uint64_t id = ++_nextPassId;
  Pass<OverlayPass> entry{id, order, std::move(pass)};
  if (_drawing)
    _pendingOverlays.push_back(std::move(entry));
  else
    InsertByOrder(_overlays, std::move(entry));
  // Lets the subscription outlive the system: once `_alive` is gone, cancelling does nothing and
  // `this` is not touched.
  std::weak_ptr<bool> alive = _alive;
  return Subscription([this, id, alive] {
    if (alive.expired()) return;
    // Both lists are searched because the entry may have moved from pending since it was added. It
    // is only marked, which works in the middle of a frame; MergePending removes it.
    for (auto* list : {&_overlays, &_pendingOverlays})
      for (auto& p : *list)
        if (p.id == id) p.id = 0;
  });
}

// Works as AddOverlayPass does, but the pass runs once for each drawn camera.
Subscription RenderSystem::AddWorldPass(int order, WorldPass pass) {
  const std::uint64_t id = ++_nextPassId;
  Pass<WorldPass> entry{id, order, std::move(pass)};
  if (_drawing)
    _pendingWorldPasses.push_back(std::move(entry));
  else
    InsertByOrder(_worldPasses, std::move(entry));
  std::weak_ptr<bool> alive = _alive;
  return Subscription([this, id, alive] {
    if (alive.expired()) return;
    for (auto* list : {&_worldPasses, &_pendingWorldPasses})
      for (auto& p : *list)
        if (p.id == id) p.id = 0;
  });
}

Rect RenderSystem::LetterboxInWindow() const {
  // Headless, the logical size stands in for the window, so the box covers the whole screen. In a
  // window these are window coordinates, which may differ from the pixels BindTarget compares.
  int w = _width, h = _height;
  if (_window) SDL_GetWindowSize(_window, &w, &h);
  const SDL_FRect r = Letterbox(w, h, _width, _height);
  return {r.x, r.y, r.w, r.h};
}

Vector2 RenderSystem::WindowToScreen(Vector2 p) const {
  const Rect box = LetterboxInWindow();
  if (box.width <= 0 || box.height <= 0) return {};
  // Takes off the bar, scales up, then flips y. With a 1080 x 1920 screen in a 540 x 1060 window
  // the box starts at (0, 50) and the scale is 2, so (270, 290) becomes (540, 1440). Points on the
  // bars are not clamped and fall outside the screen's range.
  const float x = (p.x - box.x) * static_cast<float>(_width) / box.width;
  const float yDown = (p.y - box.y) * static_cast<float>(_height) / box.height;
  return {x, static_cast<float>(_height) - yDown};
}

std::string RenderSystem::RendererName() const {
  SDL_RendererInfo info{};
  if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && info.name) return info.name;
  return "none";
}

}  // namespace Engine
