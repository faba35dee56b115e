#pragma once
// The rules of a level from its start to its end. This holds the win and loss flags the
// playfield reads and the one-colour test; the level start, the check after a move and the
// popups come with the game rules.

class Liquid;

namespace Tovik::Pigmora {

class LevelController {
 public:
  explicit LevelController(::Liquid* liquid) : _liquid(liquid) {}

  bool IsWin() const { return _isWin; }
  void SetIsWin(bool value) { _isWin = value; }
  bool IsLose() const { return _isLose; }
  void SetIsLose(bool value) { _isLose = value; }

  // Every drop shows the start colour of the last swipe; true for a field without drops.
  bool IsAllBallsOneColor() const;

 private:
  ::Liquid* _liquid;
  bool _isWin = false;
  bool _isLose = false;
};

}  // namespace Tovik::Pigmora
