#pragma once
// The render system: draws the logical screen (Screen::Width() x Height()) once per frame in
// the runtime's Render phase, then, in a window, presents it letterboxed.
//
//   1. every enabled camera, in increasing depth: clear to its background colour (when it
//      clears), then the world renderers (see Renderer.h for the order), then the world
//      passes registered for cameras (the first camera's clear and its renderers ordered
//      below kBackdropOrder are the backdrop, which the software renderer may keep);
//   2. the overlay passes (the UI canvas) in increasing order, in logical-screen pixels
//      (origin bottom-left, y up; the context's transform is ScreenSpace()).
//
// Headless, the renderer is SDL's software renderer on a surface the size of the logical
// screen (works with the dummy video driver); a window gets an accelerated renderer when it
// can (software otherwise). A window whose drawable is the logical size is drawn into
// straight; any other size draws into a target texture of the logical size, letterboxed into
// the window when shown.
//
// Which frames draw: every frame when SetRenderEveryFrame(true) (the windowed host, and
// `--render` headless); otherwise only a frame for which RequestRender() was called (the
// headless host does so for frames that take a screenshot).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTypes.h"
#include "engine/runtime/Subscription.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Camera;
class Renderer;
class Runtime;
class SceneObject;

class RenderSystem {
 public:
  using OverlayPass = std::function<void(RenderContext&)>;
  using WorldPass = std::function<void(RenderContext&, const Camera&)>;

  // Software renderer on an RGBA surface of the logical size; null (and `error`) on failure.
  static std::unique_ptr<RenderSystem> CreateHeadless(std::string* error = nullptr);
  // A renderer for the window; `software` forces SDL's software renderer.
  static std::unique_ptr<RenderSystem> CreateForWindow(SDL_Window* window, bool software, std::string* error = nullptr);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The render system of the run (the last one created that still exists); null when none.
  static RenderSystem* Current();

  // Hooks the Render phase of `runtime` (done at creation when a runtime exists).
  void Attach(Runtime& runtime);

  void SetRenderEveryFrame(bool every) { _everyFrame = every; }
  bool RenderEveryFrame() const { return _everyFrame; }
  // Draw in the coming frame's Render phase even when not every frame draws.
  void RequestRender() { _requested = true; }
  // Frame number (Clock::FrameCount) of the last frame drawn; -1 before the first.
  std::int64_t LastRenderedFrame() const { return _lastRenderedFrame; }

  // Draws everything now into the logical-screen target.
  void RenderFrame();
  // Windowed: the frame shown (the target letterboxed into the window first when it is not
  // drawn straight into it). Headless: nothing.
  void Present();
  // Whether the frames are drawn straight into the window (it is the logical size).
  bool DrawsIntoWindow() const { return _direct; }

  // The logical screen as it was last drawn (drawn again when it went straight into the window
  // and has been shown since).
  bool ReadPixels(Image& out);
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);

  // Screen-space passes after the world, in increasing `order` (same order: first added first).
  Subscription AddOverlayPass(int order, OverlayPass pass);
  // World-space extras drawn for each camera after its renderers (gizmos, design tools).
  Subscription AddWorldPass(int order, WorldPass pass);

  // Window side: the letterbox rectangle in window coordinates (x, y of its top-left corner),
  // and a window point mapped to logical-screen pixels (origin bottom-left, y up).
  Rect LetterboxInWindow() const;
  Vector2 WindowToScreen(Vector2 windowPoint) const;

  // World renderers ordered below this, drawn by the first camera right after its clear, are
  // the frame's backdrop (RenderContext::DrawBackdrop): the software renderer keeps them as
  // one picture while they draw the same.
  static constexpr int kBackdropOrder = 0;

  RenderContext& Context() { return *_context; }
  SDL_Renderer* NativeRenderer() const { return _renderer; }
  std::string RendererName() const;
  bool Headless() const { return _window == nullptr; }
  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  RenderSystem() = default;
  struct DrawItem {
    Renderer* renderer;
    int order;
    float depth;
    int index;
  };
  template <class Fn>
  struct Pass {
    std::uint64_t id;
    int order;
    Fn fn;
  };
  void Collect(SceneObject& object);
  // Chooses the window or the target for the window's present size (windowed), then binds it.
  bool BindTarget();
  // Binds the window when the frames go straight into it, else the target.
  void SelectTarget();

  SDL_Window* _window = nullptr;
  SDL_Surface* _surface = nullptr;  // headless
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _target = nullptr;  // windowed
  bool _direct = false;            // the frame is drawn straight into the window
  bool _shown = true;              // the last frame drawn has been presented
  std::unique_ptr<RenderContext> _context;
  int _width = 0, _height = 0;
  bool _everyFrame = false;
  bool _requested = false;
  std::int64_t _lastRenderedFrame = -1;
  std::vector<DrawItem> _items;
  std::vector<Camera*> _cameras;
  std::vector<Pass<OverlayPass>> _overlays, _pendingOverlays;
  std::vector<Pass<WorldPass>> _worldPasses, _pendingWorldPasses;
  bool _drawing = false;  // passes added while drawing wait for the end of the frame
  void MergePending();
  std::uint64_t _nextPassId = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  Subscription _phase;
  Runtime* _runtime = nullptr;
  RenderSystem* _previous = nullptr;
};

// Registers Camera, SpriteRenderer, MeshRenderer, ParticleSystem, ParticleForceField, Animator,
// LiquidRenderer, LineRenderer and Light with the component registry, and the Texture (.png),
// Sprite (.png + optional .sprite.json) and Material (.mat) resource loaders. Safe to call more than once.
void RegisterRenderComponents();

}  // namespace Engine
