#pragma once
// What copying any text as a template must guarantee, for the template fuzzer and the test that
// replays its seed corpus: the copy is made (every component loading its fields, waking and
// enabling) and destroyed again, or the template is refused with an Engine::AssetError whose
// message starts with the file it names; no other error, no crash, nothing left in the scene.
// Components of the engine, the game's playfield and its screens can be named; the entry object
// cannot (it would start the whole game).

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/NetChecker.h"
#include "engine/host/EngineModules.h"
#include "engine/runtime/JsonText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "playfield/PlayfieldComponents.h"
#include "ui/UiComponents.h"

namespace Fuzz {

inline std::string CheckTemplate(std::string_view text) {
  constexpr const char* kFile = "fuzz.json";
  std::string problem;
  const auto json = Engine::JsonText::Parse(text, problem);
  // The loader refuses these before any copy is made.
  if (!json || !json->is_object()) return "";

  Engine::EngineModules modules;
  RegisterPlayfieldComponents();
  Engine::ComponentRegistry::Instance().Register<Tovik::Pigmora::NetChecker>("NetChecker");
  Tovik::Pigmora::UiComponents::Register();
  const Engine::Template copyOf(kFile, *json);
  std::string failure;
  try {
    Engine::SceneObject* copy = copyOf.Instantiate();
    Engine::SceneObject::DestroyImmediate(copy);
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    if (e.File().empty() || message.rfind(e.File() + ": ", 0) != 0)
      failure = "an asset error that names no file: " + message;
  } catch (const std::exception& e) {
    failure = std::string("an error that is not an asset error: ") + e.what();
  }
  int left = 0;
  modules.scenes.ForEachRoot([&](Engine::SceneObject&) { ++left; });
  if (failure.empty() && left != 0) failure = std::to_string(left) + " objects left in the scene";
  return failure;
}

}  // namespace Fuzz
