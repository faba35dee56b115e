#pragma once
// Registers the playfield's components with the component registry, so templates can name
// them. Call once at start-up, after the engine's render and physics components.

void RegisterPlayfieldComponents();
