#include "engine/runtime/FrameStream.h"

namespace Engine {

Subscription FrameStream::Subscribe(std::function<void()> handler) {
  _entries.push_back(std::make_unique<Entry>(Entry{std::move(handler)}));
  Entry* entry = _entries.back().get();
  return Subscription([this, entry] { Remove(entry); });
}

void FrameStream::Remove(Entry* entry) {
  // The subscription disposes once, and a marked entry is freed only by a sweep: `entry` is live.
  entry->removed = true;
  ++_removed;
  // A handler may end its own subscription: while the stream runs, it is freed by the sweep.
  if (_running == 0) entry->handler = nullptr;
  // Sweeping when half the stream is marked keeps a run of removals linear in their number.
  if (_running == 0 && _removed * 2 > _entries.size()) Sweep();
}

void FrameStream::Sweep() {
  std::erase_if(_entries, [](const auto& e) { return e->removed; });
  _removed = 0;
}

void FrameStream::Run() {
  ++_running;
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry* entry = _entries[i].get();
    if (!entry->removed) entry->handler();
  }
  if (--_running == 0 && _removed > 0) Sweep();
}

}  // namespace Engine
