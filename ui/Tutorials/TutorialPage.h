#pragma once
// The game page as the tutorials take it from the UI service.

namespace Tovik::Pigmora {
class GamePage;
}

namespace Tovik::Tutorial {

// The UI service's game page; throws std::logic_error when the UI service has none (the
// tutorial service starts after the UI service, which creates its pages).
Pigmora::GamePage& TakeGamePage();

}  // namespace Tovik::Tutorial
