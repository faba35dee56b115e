#pragma once
// Multicast events and callback fields: Add returns a handle, Remove takes it.
// Raising with no handler does nothing. Handlers may add or remove handlers while
// the event is being raised: removed ones are skipped, added ones wait for the next raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

struct EventHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventHandle&) const = default;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventHandle Add(Handler handler) {
    EventHandle handle{++_nextId};
    _entries.push_back(std::make_unique<Entry>(Entry{handle.id, std::move(handler)}));
    return handle;
  }

  // Removing an unknown or empty handle does nothing.
  void Remove(EventHandle handle) {
    for (auto& entry : _entries) {
      if (entry->id == handle.id && handle.id != 0) {
        entry->id = 0;
        _dirty = true;
      }
    }
    if (_raising == 0) Compact();
  }

  void Clear() {
    for (auto& entry : _entries) entry->id = 0;
    _dirty = true;
    if (_raising == 0) Compact();
  }

  void Invoke(Args... args) {
    ++_raising;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry* entry = _entries[i].get();
      if (entry->id != 0) entry->handler(args...);
    }
    if (--_raising == 0 && _dirty) Compact();
  }

  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  bool HasSubscribers() const {
    for (const auto& entry : _entries)
      if (entry->id != 0) return true;
    return false;
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : _entries)
      if (entry->id != 0) ++n;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };

  void Compact() {
    std::erase_if(_entries, [](const auto& e) { return e->id == 0; });
    _dirty = false;
  }

  // Heap entries: a handler that adds handlers never moves the one that is running.
  std::vector<std::unique_ptr<Entry>> _entries;
  std::uint64_t _nextId = 0;
  int _raising = 0;
  bool _dirty = false;
};

}  // namespace Engine
