// The level designer. `pigmora-designer --level 2` opens level 2 of the catalogue on a live
// liquid with the designer's controls; `--assets DIR` edits the assets in DIR instead of the
// packaged ones. Every other option, the automation script and the exit codes are the engine
// host's (engine/host/Host.h); the script's clicks name the panel's fields ("Designer.btnSaveDrops").

#include "designer/DesignerProgram.h"
#include "engine/host/Host.h"

int main(int argc, char** argv) {
  using namespace Tovik::Designer;
  int levelToOpen = 0;
  Engine::GameHooks hooks;
  hooks.programName = "pigmora-designer";
  hooks.infoOnStderr = true;  // its info lines answer the level author ("Level saved to ...")
  hooks.programOptions.push_back(
      {"--level", "N", "Level of the catalogue to open (0 when not given)",
       [&levelToOpen](const std::string& value) { return DesignerProgram::ParseLevelOption(value, levelToOpen); }});
  hooks.setup = [&levelToOpen](Engine::HostContext& host) {
    DesignerProgram::Register(host.scenes, levelToOpen);
    DesignerProgram::LoadFirst(host.scenes);
  };
  hooks.teardown = [](Engine::HostContext& host) { DesignerProgram::Shutdown(host.scenes); };
  return Engine::RunHost(argc, argv, hooks);
}
