#pragma once
// Tells how many stars a locked pack still needs.
// Shown with the int carried in `data`: the stars still missing.

#include <string_view>

#include "ui/Popups/NumberNoticePopup.h"

namespace Tovik::Pigmora {

class NotEnoughStarsForPackPopupComponent;

class NotEnoughStarsForPackPopup : public NumberNoticePopup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/NotEnoughStarsForPackPopup";

  void Init() override;
  std::string_view ScreenName() const override { return "NotEnoughStarsForPackPopup"; }
  const ViewHolder* ScreenView() const override;

 private:
  NotEnoughStarsForPackPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
