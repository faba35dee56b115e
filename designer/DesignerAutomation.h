#pragma once
// The designer's side of automation, so a script drives the designer as a person would:
//
//   clicks   "Designer.<field>" taps a widget of the control panel by its field name
//            ("Designer.btnSaveDrops"); "Designer.shapeOption[i]" taps option i of the open
//            shape drop-down.
//   dump     the "designer" section of the dump's "game" member:
//              level, levelToLoad     the level being edited, the one the panel would open
//              editMode               edit mode on
//              colour, colourSet      the paint colour and the colour set of the last try-out press
//              colorSetEditNum, curColorEditMode   the colour set and colour chosen by keys
//              dropShapeID            the drop shape saved with the level's properties
//              dropCount, colours     the live drops, and how many of each colour index
//              squaredBoundRadius     the bound circle in force
//              hint                   { "steps": [[start, end], ...] (world positions, 1e-4),
//                                       "currentHint", "isHintShow", "handVisible", "hand" }
//              status                 the status line
//              panel                  the panel's widgets, as the game's screens are dumped

namespace Tovik::Designer {

class DesignerScene;

namespace DesignerAutomation {

// Registers the click resolver and the dump provider for `scene` with the host; the host's
// Automation::Clear() forgets them.
void Install(DesignerScene& scene);

}  // namespace DesignerAutomation
}  // namespace Tovik::Designer
