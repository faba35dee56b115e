#pragma once
// A stream raised once per frame phase (per-frame, late-frame, physics-step).
// Entries added while the stream runs wait for its next run; removed ones are skipped.
// Subscribing and removing cost the same whatever the stream holds: a removed entry is only
// marked, and the marks are swept in one pass once they are a good part of the stream.
//
// An entry with nothing to do for a while (an idle particle system) can sit out runs through an
// IdleSwitch: a run passes it by without calling it (a flat flag per entry is all a run reads),
// and it keeps its place, so once back its handler runs where it always did.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"

namespace Engine {

class FrameStream {
  struct Entry;

 public:
  // Valid while the entry's subscription lives; a default one does nothing.
  class IdleSwitch {
   public:
    void Set(bool idle) {
      if (_stream) _stream->SetIdle(*_entry, idle);
    }

   private:
    friend class FrameStream;
    FrameStream* _stream = nullptr;
    Entry* _entry = nullptr;
  };

  FrameStream() = default;
  FrameStream(const FrameStream&) = delete;
  FrameStream& operator=(const FrameStream&) = delete;

  Subscription Subscribe(std::function<void()> handler);
  // As above; `idle` receives the entry's switch (off: the entry runs).
  Subscription Subscribe(std::function<void()> handler, IdleSwitch& idle);
  void Run();
  std::size_t Count() const { return _entries.size() - _removed; }

 private:
  enum Flag : std::uint8_t { kRemoved = 1, kIdle = 2 };
  struct Entry {
    std::function<void()> handler;
    std::size_t index = 0;  // place in _entries and _flags, kept by the sweep
  };
  void Remove(Entry* entry);
  void SetIdle(Entry& entry, bool idle);
  void Sweep();

  // Entries live on the heap so a handler that subscribes (growing the vector) never moves
  // the handler that is running, and a subscription can mark its entry without a search.
  std::vector<std::unique_ptr<Entry>> _entries;
  std::vector<std::uint8_t> _flags;  // per entry, in the same order: what a run reads first
  std::size_t _removed = 0;          // entries marked and not yet swept
  int _running = 0;
};

}  // namespace Engine
