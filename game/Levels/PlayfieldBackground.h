#pragma once
// The playfield's background: the template of the player's active ground (from the
// backgrounds catalogue) copied under the playfield, in front of the level's own ground
// colours and behind the drops; the copy keeps the template's name ("Ground_Night"). Showing
// another ground replaces the copy; showing the same one again keeps it.
//
//   PlayfieldBackground background(DataBackgroundTypes::Load(), &liquid.Object());
//   background.Show(player->CurrentActiveGround());

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Tovik::Pigmora {

class DataBackgroundTypes;

class PlayfieldBackground {
 public:
  // Throws std::invalid_argument naming "backgroundTypes" or "playfield" when one is missing.
  PlayfieldBackground(std::shared_ptr<const DataBackgroundTypes> backgroundTypes, Engine::SceneObject* playfield);

  // Shows ground `groundId`. An id the catalogue lacks (a save from an older catalogue) is
  // logged and the catalogue's first ground is shown; an empty catalogue shows nothing. Throws
  // Engine::AssetError when the ground's template does not exist.
  void Show(int groundId);

  // The ground shown, or -1 before the first Show.
  int ShownGround() const { return _shownGround; }
  // The copy of its template; null before the first Show or once the playfield is gone.
  Engine::SceneObject* Current() const { return _current.Get(); }

 private:
  std::shared_ptr<const DataBackgroundTypes> _backgroundTypes;
  Engine::ObjectHandle _playfield;
  Engine::ObjectHandle _current;
  int _shownGround = -1;
};

}  // namespace Tovik::Pigmora
