#pragma once
// Tells how many stars a locked pack still needs.
// Shown with the int carried in `data`: the stars still missing.

#include "ui/Popups/NumberNoticePopup.h"

namespace Tovik::Pigmora {

class NotEnoughStarsForPackPopup : public NumberNoticePopup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/NotEnoughStarsForPackPopup";

  NotEnoughStarsForPackPopup() : NumberNoticePopup("NotEnoughStarsForPackPopup", kTemplatePath) {}
  void Init() override;
};

}  // namespace Tovik::Pigmora
