/*
 * Holds typed pointers to the game page's widgets and ties each one to a name, so that page code
 * can use plain fields instead of searching the scene. The constructor registers the fields with
 * ViewHolder, and users then read them through the public Info member.
 */
#pragma once
// The game page's widgets; the star rating, the hints and the tutorials borrow them too.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class GamePageComponent : public ViewHolder {
 public:
  struct StarsInfo {
    // The list itself is bound, not its elements, so the number of timers is not fixed in this
    // class.
    std::vector<Engine::UI::Slider*> sliderStarTimers;
    std::vector<Engine::UI::Image*> imgStarsTimers;
    Engine::UI::LayoutElement* sliderThirdStar = nullptr;
  };
  struct PageInfo {
    Engine::UI::Button* btnSettings = nullptr;
    Engine::UI::Button* btnRestart = nullptr;
    Engine::UI::Text* txtCurrentStep = nullptr;
    Engine::UI::Text* txtLastStep = nullptr;
    Engine::UI::Text* txtAttemptsExtraMoves = nullptr;
    Engine::UI::Text* txtAttemptsHints = nullptr;
    Engine::UI::Button* btnGetMoreAttempts = nullptr;
    Engine::UI::Button* btnWatchHint = nullptr;
    Engine::SceneObject* objTutorialBackImage = nullptr;
    // GamePage tests this pointer for null before using it. It uses its other widgets from here
    // without a test, so those must be bound.
    Engine::UI::Text* txtLevel = nullptr;
    StarsInfo starsInfo;
    Engine::Transform* trImgBackTimer = nullptr;
    Engine::Transform* trImgMoves = nullptr;
    Engine::Transform* trTxtCurrentStep = nullptr;
    Engine::Transform* trTxtLastStep = nullptr;
  };

  // The fields are still null at this point; Bind is given the field to fill, not a widget. A new
  // widget needs both a field in PageInfo and a line here.
  GamePageComponent() : ViewHolder("Info") {
    Bind("btnSettings", Info.btnSettings);
    Bind("btnRestart", Info.btnRestart);
    Bind("txtCurrentStep", Info.txtCurrentStep);
    Bind("txtLastStep", Info.txtLastStep);
    Bind("txtAttemptsExtraMoves", Info.txtAttemptsExtraMoves);
    Bind("txtAttemptsHints", Info.txtAttemptsHints);
    Bind("btnGetMoreAttempts", Info.btnGetMoreAttempts);
    Bind("btnWatchHint", Info.btnWatchHint);
    Bind("objTutorialBackImage", Info.objTutorialBackImage);
    Bind("txtLevel", Info.txtLevel);
    // Fields of the nested struct are named by their dotted path from Info.
    Bind("starsInfo.sliderStarTimers", Info.starsInfo.sliderStarTimers);
    Bind("starsInfo.imgStarsTimers", Info.starsInfo.imgStarsTimers);
    Bind("starsInfo.sliderThirdStar", Info.starsInfo.sliderThirdStar);
    Bind("trImgBackTimer", Info.trImgBackTimer);
    Bind("trImgMoves", Info.trImgMoves);
    Bind("trTxtCurrentStep", Info.trTxtCurrentStep);
    Bind("trTxtLastStep", Info.trTxtLastStep);
  }

  PageInfo Info;
};

}  // namespace Tovik::Pigmora
