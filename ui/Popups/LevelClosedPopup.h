#pragma once
// Tells that a level is still locked, and which level to finish first.
// Shown with the int carried in `data`: the tapped level's number counted from 0, which is the
// on-screen number of the level before it, the one to finish first.

#include "ui/Popups/NumberNoticePopup.h"

namespace Tovik::Pigmora {

class LevelClosedPopup : public NumberNoticePopup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LevelClosedPopup";

  LevelClosedPopup() : NumberNoticePopup("LevelClosedPopup", kTemplatePath) {}
  void Init() override;
};

}  // namespace Tovik::Pigmora
