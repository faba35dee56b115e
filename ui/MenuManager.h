#pragma once
// Owns the level-pack controller and the shop controller of the menus.

#include <memory>
#include <string>

#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class MenuManager : public IService, public IMenuManager {
 public:
  MenuManager();
  ~MenuManager() override;

  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::MenuManager"; }

  Tovik::Pigmora::UILevelControll* UILevelControll() const override;
  Tovik::Pigmora::ShopeController* ShopeController() const override;
  bool IsMenuPageOpen() const override;
  void SetIsMenuPageOpen(bool value) override;

 private:
  std::unique_ptr<Tovik::Pigmora::ShopeController> _shopeController;
};

}  // namespace Tovik::Pigmora
