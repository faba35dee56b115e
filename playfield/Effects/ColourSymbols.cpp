/*
 * Once a frame, after the ordinary updates, groups the playfield's drops into blobs and places one
 * symbol sprite on each. The sprites come from a pool of child objects that grows on demand and is
 * reused by index, so a slot may serve a different blob in the next frame. When the setting is
 * off, or the liquid or the sprites are missing, all slots are hidden.
 */
#include "playfield/Effects/ColourSymbols.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "playfield/Liquid.h"

// The player manager is looked up once, and a failed lookup is remembered too. The setting itself
// is read on each call, so switching it takes effect at the next refresh.
bool ColourSymbols::SettingOn() {
  if (!_playersLookedUp) {
    _playersLookedUp = true;
    // Playfields run without the player's services too (the designer, tests): no symbols then.
    try {
      _players = Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IPlayerManager>();
    } catch (const std::exception&) {
      _players = nullptr;
    }
  }
  const Tovik::Pigmora::Player* player = _players ? _players->LocalPlayer() : nullptr;
  return player && player->IsColourSymbolsOn();
}

Engine::SpriteRenderer* ColourSymbols::Slot(std::size_t index) {
  // Creates the slots up to index, so the returned reference is valid for any index.
  while (_slots.size() <= index) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Symbol", &Object());
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    _slots.push_back(renderer);
  }
  return _slots[index];
}

void ColourSymbols::HideFrom(std::size_t index) {
  for (std::size_t i = index; i < _slots.size(); ++i)
    if (_slots[i]->Object().ActiveSelf()) _slots[i]->Object().SetActive(false);
}

void ColourSymbols::Refresh() {
  // Cleared before the early return, so ShownSymbols is empty while symbols are hidden.
  _shown.clear();
  if (!_liquid && Object().Parent()) _liquid = Object().Parent()->GetComponent<Liquid>();
  if (!_liquid || sprites.empty() || !SettingOn()) {
    HideFrom(0);
    return;
  }
  _blobs.Build(_liquid->drops, _liquid->foeRadius.y);
  const auto& blobs = _blobs.Blobs();
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    const DropBlobs::Blob& blob = blobs[i];
    Engine::SpriteRenderer* slot = Slot(i);
    // A negative colour takes the first sprite. With 6 sprites, colour 8 takes sprite 2.
    const std::size_t kind = static_cast<std::size_t>(blob.colour < 0 ? 0 : blob.colour) % sprites.size();
    slot->sprite = sprites[kind];
    // This is the sprite's width in world units: 70 pixels at 100 per unit make 0.7, so a size of
    // 1.4 needs scale 2.
    const float pixels = slot->sprite->rect.width / slot->sprite->pixelsPerUnit;
    const float scale = pixels > 0 ? size / pixels : 1.f;
    Engine::Transform& transform = slot->GetTransform();
    transform.SetPosition({blob.centre.x, blob.centre.y, -kLift});
    transform.SetLocalScale({scale, scale, 1});
    if (!slot->Object().ActiveSelf()) slot->Object().SetActive(true);
    _shown.push_back({blob.colour, blob.centre});
  }
  // Hides slots left from a frame with more blobs: going from 5 to 3 hides slots 3 and 4.
  HideFrom(blobs.size());
}

void ColourSymbols::OnEnable() {
  // Without a current runtime there are no frames to subscribe to, and the second test prevents a
  // double subscription.
  if (Engine::Runtime::HasCurrent() && !_frames.IsActive())
    _frames = Engine::Frames::EveryLateUpdate([this] { Refresh(); });
}

void ColourSymbols::OnDisable() { _frames.Dispose(); }

void ColourSymbols::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  size = context.Float(fields, "size", size);
  sortingOrder = context.Int(fields, "sortingOrder", sortingOrder);
  auto list = fields.find("sprites");
  if (list == fields.end()) return;
  if (!list->is_array()) context.Fail("sprites", "must be an array of sprite paths");
  for (const auto& path : *list) {
    if (!path.is_string()) context.Fail("sprites", "must be an array of sprite paths");
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path.get<std::string>());
    if (!sprite) context.Fail("sprites", "no sprite '" + path.get<std::string>() + "'");
    sprites.push_back(std::move(sprite));
  }
}
