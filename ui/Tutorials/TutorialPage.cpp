/*
 * Gives the tutorials a game page already checked for null, component included, so they can use
 * both without tests of their own.
 */
#include "ui/Tutorials/TutorialPage.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IUIManager.h"
#include "ui/Pages/GamePage.h"

namespace Tovik::Tutorial {

Pigmora::GamePage& TakeGamePage() {
  auto* page =
      dynamic_cast<Pigmora::GamePage*>(Pigmora::GameClient::Get<Pigmora::IUIManager>()->GetPage<Pigmora::GamePage>());
  if (!page || !page->GamePageComponent()) throw std::logic_error("The tutorials need the game page");
  return *page;
}

}  // namespace Tovik::Tutorial
