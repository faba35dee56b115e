#pragma once
// A colour field of a playfield data asset: "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a]
// with components 0..1; a clear error naming the file and the field otherwise.

#include <string>

#include "engine/runtime/Math.h"
#include "game/Levels/AssetFields.h"

Engine::Color ReadColourField(const Tovik::Pigmora::AssetFields& fields, const std::string& name);
