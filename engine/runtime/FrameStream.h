#pragma once
// A stream raised once per frame phase (per-frame, late-frame, physics-step).
// Entries added while the stream runs wait for its next run; removed ones are skipped.
// Subscribing and removing cost the same whatever the stream holds: a removed entry is only
// marked, and the marks are swept in one pass once they are a good part of the stream.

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
  std::size_t Count() const { return _entries.size() - _removed; }

 private:
  struct Entry {
    std::function<void()> handler;
    bool removed = false;
  };
  void Remove(Entry* entry);
  void Sweep();

  // Entries live on the heap so a handler that subscribes (growing the vector) never moves
  // the handler that is running, and a subscription can mark its entry without a search.
  std::vector<std::unique_ptr<Entry>> _entries;
  std::size_t _removed = 0;  // entries marked and not yet swept
  int _running = 0;
};

}  // namespace Engine
