/*
 * Finds its sprite renderer once, in Awake; until then SetColour has no effect.
 */
#include "playfield/Cursor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

void Cursor::Awake() { spriteRenderer = Object().GetComponent<Engine::SpriteRenderer>(); }

void Cursor::SetColour(Engine::Color color) {
  if (spriteRenderer) spriteRenderer->color = color;
}
