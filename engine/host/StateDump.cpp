/*
 * Builds a JSON picture of the running game and writes it to a file. BuildStateDump gathers clock,
 * device, scene and game data, calling DumpSceneObject for each root, which recurses through the
 * children. WriteStateDump turns the result into text and passes it on for writing.
 */
#include "engine/host/StateDump.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/host/Automation.h"
#include "engine/platform/CheckedWrite.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
double Round(double v, double unit) {
  const double r = std::round(v / unit) * unit;
  return r == 0 ? 0.0 : r;  // no "-0"
}
}  // namespace

nlohmann::ordered_json DumpSceneObject(const SceneObject& object) {
  nlohmann::ordered_json o;
  o["name"] = object.Name();
  o["active"] = object.ActiveSelf();
  const Vector3 p = object.GetTransform().Position();
  o["position"] = {Round(p.x, 1e-4), Round(p.y, 1e-4), Round(p.z, 1e-4)};
  auto& components = o["components"] = nlohmann::ordered_json::array();
  for (const auto& c : object.Components()) components.push_back(ComponentRegistry::Instance().NameOf(*c));
  if (object.ChildCount() > 0) {
    // ordered_json stores its members in a vector, so adding "children" may move "components";
    // that reference must not be used from here on.
    auto& children = o["children"] = nlohmann::ordered_json::array();
    for (const auto& child : object.Children()) children.push_back(DumpSceneObject(*child));
  }
  return o;
}

nlohmann::ordered_json BuildStateDump(Runtime& runtime) {
  nlohmann::ordered_json d;
  d["frame"] = runtime.GetClock().FrameCount();
  d["time"] = Round(runtime.GetClock().Time(), 1e-6);
  const DeviceRecord& device = Device::Current().Record();
  d["vibrations"] = device.vibrations;
  d["openedLinks"] = device.openedLinks;
  d["quitRequested"] = runtime.QuitRequested();
  // Filled before "game" is added, which may invalidate this reference. Without a scene manager it
  // stays an empty array.
  auto& objects = d["sceneObjects"] = nlohmann::ordered_json::array();
  if (SceneManager::HasCurrent())
    SceneManager::Current().ForEachRoot([&objects](SceneObject& root) { objects.push_back(DumpSceneObject(root)); });
  d["game"] = Automation::GameDump();
  return d;
}

bool WriteStateDump(Runtime& runtime, const std::filesystem::path& file, std::string* error) {
  std::string text;
  // dump() throws on strings that are not valid UTF-8. The text is complete before the file is
  // touched, so such a failure writes nothing.
  try {
    text = BuildStateDump(runtime).dump(2) + "\n";
  } catch (const std::exception& e) {
    if (error) *error = std::string("cannot build the state dump: ") + e.what();
    return false;
  }
  return WriteFileChecked(file, text, error);
}

}  // namespace Engine
