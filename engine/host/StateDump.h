#pragma once
// The state dump: one JSON object.
//   frame           the frame just run (Clock::FrameCount)
//   time            summed frame time in seconds (rounded to microseconds)
//   vibrations      times the device vibrated (Device::Current().Record())
//   openedLinks     links opened, in order (Device::Current().Record())
//   quitRequested   whether the game asked to quit
//   sceneObjects    every loaded root object (persistent ones first) as a tree:
//                   { "name", "active" (its own flag), "position" (world, rounded to 1e-4),
//                     "components" (registered type names), "children" (when it has any) }
//   game            what the game's dump provider writes (engine/host/Automation.h)

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Runtime;
class SceneObject;

nlohmann::ordered_json BuildStateDump(Runtime& runtime);
nlohmann::ordered_json DumpSceneObject(const SceneObject& object);
// Writes the dump (two-space indented) to `file`; false with `error` when it cannot.
bool WriteStateDump(Runtime& runtime, const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace Engine
