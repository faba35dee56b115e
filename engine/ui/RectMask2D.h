#pragma once
// Clips the drawing and the hit testing of everything under its object to its rectangle
// (the viewport of a scrolling panel).

#include "engine/scene/Component.h"

namespace Engine::UI {

class RectMask2D : public Component {};

}  // namespace Engine::UI
