#pragma once
// Tells that a level is still locked, and which level to finish first.
// Shown with the int carried in `data`: the tapped level's number counted from 0, which is the
// on-screen number of the level before it, the one to finish first.

#include <string_view>

#include "ui/Popups/NumberNoticePopup.h"

namespace Tovik::Pigmora {

class LevelClosedPopupComponent;

class LevelClosedPopup : public NumberNoticePopup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LevelClosedPopup";

  void Init() override;
  std::string_view ScreenName() const override { return "LevelClosedPopup"; }
  const ViewHolder* ScreenView() const override;

 private:
  LevelClosedPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
