#pragma once
// Colour symbols for players who tell colours apart badly: while the player's "Colour symbols"
// setting is on, every blob of the playfield shows a small white symbol of its colour index at
// its centre (circle, triangle, square, diamond, star, cross, ...), over whatever skin the drops
// wear. Blobs are found again every frame, so the symbols follow as blobs move, merge and split.
// A look only: the rules never read it.
//
// A child of the playfield's object (the Liquid beside its parent gives the drops and the link
// distance, the colour wave's reach foeRadius.y). Template fields: "sprites" ([paths], one per
// colour index; an index past the list takes index modulo its length), "size" (world units, 1.4),
// "sortingOrder" (6).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "playfield/Effects/DropBlobs.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Tovik::Pigmora {
class IPlayerManager;
}

class Liquid;

class ColourSymbols : public Engine::Component {
 public:
  // Symbols sit this much nearer the camera than the drops.
  static constexpr float kLift = 0.7f;

  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  float size = 1.4f;
  int sortingOrder = 6;

  // The symbols shown in the last frame, one per blob (tests).
  struct Shown {
    int colour;
    Engine::Vector2 position;
  };
  const std::vector<Shown>& ShownSymbols() const { return _shown; }

  // One frame: the blobs of the field now, a symbol at each centre.
  void Refresh();

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool SettingOn();
  Engine::SpriteRenderer* Slot(std::size_t index);
  void HideFrom(std::size_t index);

  Liquid* _liquid = nullptr;
  Tovik::Pigmora::IPlayerManager* _players = nullptr;
  bool _playersLookedUp = false;
  DropBlobs _blobs;
  std::vector<Engine::SpriteRenderer*> _slots;
  std::vector<Shown> _shown;
  Engine::Subscription _frames;
};
