#include "engine/runtime/FrameStream.h"

namespace Engine {

Subscription FrameStream::Subscribe(std::function<void()> handler) {
  const std::uint64_t id = ++_nextId;
  _entries.push_back(std::make_unique<Entry>(Entry{id, std::move(handler)}));
  return Subscription([this, id] { Remove(id); });
}

void FrameStream::Remove(std::uint64_t id) {
  for (auto& entry : _entries) {
    if (entry->id == id) {
      entry->id = 0;
      _dirty = true;
      break;
    }
  }
  if (_running == 0 && _dirty) {
    std::erase_if(_entries, [](const auto& e) { return e->id == 0; });
    _dirty = false;
  }
}

void FrameStream::Run() {
  ++_running;
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry* entry = _entries[i].get();
    if (entry->id != 0) entry->handler();
  }
  if (--_running == 0 && _dirty) {
    std::erase_if(_entries, [](const auto& e) { return e->id == 0; });
    _dirty = false;
  }
}

std::size_t FrameStream::Count() const {
  std::size_t n = 0;
  for (const auto& e : _entries)
    if (e->id != 0) ++n;
  return n;
}

}  // namespace Engine
