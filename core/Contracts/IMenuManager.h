/*
 * Gives access to two menu controllers and holds a flag for whether a menu page is open, which
 * callers can both read and set.
 */
#pragma once
// Owns the level-pack controller and the shop controller.

#include <string_view>

namespace Tovik::Pigmora {

class UILevelControll;
class ShopeController;

class IMenuManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IMenuManager";
  virtual ~IMenuManager() = default;

  virtual Tovik::Pigmora::UILevelControll* UILevelControll() const = 0;
  virtual Tovik::Pigmora::ShopeController* ShopeController() const = 0;
  virtual bool IsMenuPageOpen() const = 0;
  virtual void SetIsMenuPageOpen(bool value) = 0;
};

}  // namespace Tovik::Pigmora
