// The game's process: the engine's host runs it, windowed or headless (engine/host/Host.h).
#include "engine/host/Host.h"

int main(int argc, char** argv) {
  Engine::GameHooks hooks;
  hooks.programName = "pigmora";
  return Engine::RunHost(argc, argv, hooks);
}
