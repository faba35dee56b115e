#pragma once
// Registers the designer's components with the component registry, so the editing scene's
// templates can name them. Call once at start-up, after the engine's and the playfield's.

namespace Tovik::Designer {

void RegisterDesignerComponents();

}  // namespace Tovik::Designer
