/*
 * Gives the designer typed pointers to its panel's widgets. The constructor pairs each pointer in
 * info with a widget name; after that the scene reads and writes the widgets through info, and
 * automation finds them by the same names. The scene attaches clicks to the buttons without a null
 * test, so they must be bound before it starts.
 */
#pragma once
// The widgets of the designer's control panel, bound by name from the editing scene's
// template (record "info").

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Designer {

class DesignerPanelComponent : public Tovik::Pigmora::ViewHolder {
 public:
  // A new widget needs both a field here and a Bind in the constructor; without the Bind its
  // pointer stays null.
  struct PanelInfo {
    // Level choice.
    Engine::UI::Button* btnPrevLevel = nullptr;
    Engine::UI::Button* btnNextLevel = nullptr;
    // The level that btnOpenLevel would open, which may differ from the one being edited.
    Engine::UI::Text* txtLevelToLoad = nullptr;
    Engine::UI::Button* btnOpenLevel = nullptr;
    Engine::UI::Text* txtLevelInfo = nullptr;
    Engine::SceneObject* shapeDropdown = nullptr;
    // Mode and paint colour.
    Engine::UI::Text* txtMode = nullptr;
    // Keeps its former tint when the settings do not hold the chosen colour.
    Engine::UI::Image* imgColour = nullptr;
    Engine::UI::Text* txtColour = nullptr;
    // Active in try-out mode only; the scene accepts null here.
    Engine::SceneObject* tryOutHelp = nullptr;
    // Playfield.
    Engine::UI::Button* btnRecalculate = nullptr;
    Engine::UI::Button* btnSaveProperties = nullptr;
    Engine::UI::Button* btnSaveDrops = nullptr;
    Engine::UI::Button* btnPlusDrop = nullptr;
    Engine::UI::Button* btnMinusDrop = nullptr;
    // Hint.
    Engine::UI::Button* btnCreateHint = nullptr;
    Engine::UI::Button* btnAddStep = nullptr;
    Engine::UI::Button* btnDeleteStep = nullptr;
    Engine::UI::Button* btnShowHint = nullptr;
    Engine::UI::Button* btnStopHint = nullptr;
    Engine::UI::Button* btnSaveHint = nullptr;
    Engine::UI::Text* txtHintInfo = nullptr;
    // The last thing the designer reported.
    Engine::UI::Text* txtStatus = nullptr;
  };

  // The binds stand in the body because info is fully constructed by then, with its pointers set
  // to null. The names must match the template and serve scripts as click targets too.
  DesignerPanelComponent() : ViewHolder("info") {
    Bind("btnPrevLevel", info.btnPrevLevel);
    Bind("btnNextLevel", info.btnNextLevel);
    Bind("txtLevelToLoad", info.txtLevelToLoad);
    Bind("btnOpenLevel", info.btnOpenLevel);
    Bind("txtLevelInfo", info.txtLevelInfo);
    Bind("shapeDropdown", info.shapeDropdown);
    Bind("txtMode", info.txtMode);
    Bind("imgColour", info.imgColour);
    Bind("txtColour", info.txtColour);
    Bind("tryOutHelp", info.tryOutHelp);
    Bind("btnRecalculate", info.btnRecalculate);
    Bind("btnSaveProperties", info.btnSaveProperties);
    Bind("btnSaveDrops", info.btnSaveDrops);
    Bind("btnPlusDrop", info.btnPlusDrop);
    Bind("btnMinusDrop", info.btnMinusDrop);
    Bind("btnCreateHint", info.btnCreateHint);
    Bind("btnAddStep", info.btnAddStep);
    Bind("btnDeleteStep", info.btnDeleteStep);
    Bind("btnShowHint", info.btnShowHint);
    Bind("btnStopHint", info.btnStopHint);
    Bind("btnSaveHint", info.btnSaveHint);
    Bind("txtHintInfo", info.txtHintInfo);
    Bind("txtStatus", info.txtStatus);
  }

  PanelInfo info;
};

}  // namespace Tovik::Designer
