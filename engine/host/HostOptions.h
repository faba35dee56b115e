#pragma once
// The process's options, parsed by the host (engine/host/Host.h) from the command line and
// readable by every engine module through HostOptions::Current():
//
//   --headless          no window: SDL's dummy video and audio drivers, frames back to back
//   --frames N          stop cleanly after N frames (frames count from 0)
//   --seed N            seeds Engine::Runtime::GetRandom()
//   --data-dir DIR      the per-app storage folder (read by the storage service)
//   --assets DIR        root of the packaged resources (Engine::Resources::SetRoot)
//   --events-log FILE   analytics events, one JSON line each (read by the SDK stand-ins)
//   --log FILE          a copy of the engine log (Engine::Log::OpenFile)
//   --language CODE     the system language to report ("en", "de", ...; read by the language service)
//   --script FILE       automation script (engine/host/Script.h)
//   --render            headless: draw every frame (otherwise only frames that take a screenshot)
//   --verbose           the engine log's info lines on standard error too (warnings and errors
//                       always show there)
//   --frame-stats FILE  at exit, the game thread's CPU time per frame by part (FrameStats.h)
//   --frame-stats-from N  ...counting from frame N (default 0: the whole run)
//
// Empty strings mean "not given": each consumer keeps its own default then.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

struct HostOptions {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::uint32_t> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string eventsLog;
  std::string logFile;
  std::string language;
  std::string script;
  bool render = false;
  bool verbose = false;
  std::string frameStats;
  std::int64_t frameStatsFrom = 0;
  // Window size in screen points (windowed host).
  int windowWidth = 540;
  int windowHeight = 960;

  // The options of this run (defaults until the host has parsed the command line).
  static const HostOptions& Current();
  static void SetCurrent(const HostOptions& options);
};

}  // namespace Engine
