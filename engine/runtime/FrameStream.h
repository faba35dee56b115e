#pragma once
// A stream raised once per frame phase (per-frame, late-frame, physics-step).
// Entries added while the stream runs wait for its next run; removed ones are skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"

namespace Engine {

class FrameStream {
 public:
  FrameStream() = default;
  FrameStream(const FrameStream&) = delete;
  FrameStream& operator=(const FrameStream&) = delete;

  Subscription Subscribe(std::function<void()> handler);
  void Run();
  std::size_t Count() const;

 private:
  void Remove(std::uint64_t id);
  struct Entry {
    std::uint64_t id;
    std::function<void()> handler;
  };
  // Entries live on the heap so a handler that subscribes (growing the vector) never moves
  // the handler that is running.
  std::vector<std::unique_ptr<Entry>> _entries;
  std::uint64_t _nextId = 0;
  int _running = 0;
  bool _dirty = false;
};

}  // namespace Engine
