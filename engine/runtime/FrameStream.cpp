#include "engine/runtime/FrameStream.h"

namespace Engine {

Subscription FrameStream::Subscribe(std::function<void()> handler) {
  _entries.push_back(std::make_unique<Entry>(Entry{std::move(handler), _entries.size()}));
  _flags.push_back(0);
  Entry* entry = _entries.back().get();
  return Subscription([this, entry] { Remove(entry); });
}

Subscription FrameStream::Subscribe(std::function<void()> handler, IdleSwitch& idle) {
  Subscription subscription = Subscribe(std::move(handler));
  idle._stream = this;
  idle._entry = _entries.back().get();
  return subscription;
}

void FrameStream::SetIdle(Entry& entry, bool idle) {
  std::uint8_t& flags = _flags[entry.index];
  flags = idle ? (flags | kIdle) : (flags & ~kIdle);
}

void FrameStream::Remove(Entry* entry) {
  // The subscription disposes once, and a marked entry is freed only by a sweep: `entry` is live.
  _flags[entry->index] |= kRemoved;
  ++_removed;
  // A handler may end its own subscription: while the stream runs, it is freed by the sweep.
  if (_running == 0) entry->handler = nullptr;
  // Sweeping when half the stream is marked keeps a run of removals linear in their number.
  if (_running == 0 && _removed * 2 > _entries.size()) Sweep();
}

void FrameStream::Sweep() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (_flags[i] & kRemoved) continue;
    if (kept != i) {
      _entries[kept] = std::move(_entries[i]);
      _flags[kept] = _flags[i];
      _entries[kept]->index = kept;
    }
    ++kept;
  }
  _entries.resize(kept);
  _flags.resize(kept);
  _removed = 0;
}

void FrameStream::Run() {
  ++_running;
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i)
    if (_flags[i] == 0) _entries[i]->handler();
  if (--_running == 0 && _removed > 0) Sweep();
}

}  // namespace Engine
