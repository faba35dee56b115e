/*
 * Tints the sprites of one blob and later restores them. Begin finds the pressed drop's blob
 * through DropBlobs and keeps references to its drops; Apply and End then compute colours from the
 * drops' settings, skipping drops that no longer resolve.
 */
#include "playfield/Effects/PressHighlight.h"

#include "engine/render/SpriteRenderer.h"
#include "playfield/Settings.h"

namespace {
// Moves each channel the same share of its way to 1: at 0.35, 0.2 becomes 0.2 + 0.8 * 0.35 = 0.48.
// Alpha is kept.
Engine::Color Brightened(Engine::Color c) {
  const float k = PressHighlight::kBrighten;
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}
}  // namespace

void PressHighlight::Begin(const std::vector<Drop*>& drops, const Drop& pressed, float linkDistance) {
  // Must come before _lit is refilled, or the former blob's drops would mix with the new ones.
  End();
  int pressedIndex = -1;
  for (std::size_t i = 0; i < drops.size(); ++i)
    if (drops[i] == &pressed) pressedIndex = static_cast<int>(i);
  // A pressed drop outside the list has no blob index, so the highlight stays off.
  if (pressedIndex < 0) return;
  _blobs.Build(drops, linkDistance);
  const int blob = _blobs.BlobOf(pressedIndex);
  for (std::size_t i = 0; i < drops.size(); ++i)
    if (_blobs.BlobOf(static_cast<int>(i)) == blob) _lit.emplace_back(drops[i]);
  _on = true;
  Apply();
}

void PressHighlight::Apply() {
  if (!_on) return;
  // Starting from the settings' colour rather than the sprite's keeps repeated calls from drifting
  // to white.
  for (const DropRef& ref : _lit)
    if (Drop* drop = ref.Get(); drop && drop->sr && drop->settings)
      drop->sr->color = Brightened(drop->settings->Item(drop->colourSet, drop->colour).color);
}

void PressHighlight::End() {
  if (!_on) return;
  for (const DropRef& ref : _lit)
    if (Drop* drop = ref.Get(); drop && drop->sr && drop->settings)
      drop->sr->color = drop->settings->Item(drop->colourSet, drop->colour).color;
  _lit.clear();
  _on = false;
}
