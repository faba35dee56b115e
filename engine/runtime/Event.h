#pragma once
// Multicast events and callback fields. Add returns the subscription that removes the handler:
// the owner keeps it in its subscription set, so the handler ends when the owner does and a
// destroyed listener is never called. A subscription may outlive its event (disposing it then
// does nothing). Raising with no handler does nothing. Handlers may add or remove handlers, or
// end the event's owner, while the event is being raised: removed ones are skipped, added ones
// wait for the next raise.
//
//   _lifetime += button.onClick.Add([this] { OnClick(); });

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/Subscription.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  // A raise under way skips the handlers it has not reached.
  ~Event() { Clear(); }

  [[nodiscard]] Subscription Add(Handler handler) {
    if (!_core) _core = std::make_shared<Core>();
    const std::uint64_t id = ++_core->nextId;
    _core->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(handler)}));
    return Subscription([core = std::weak_ptr<Core>(_core), id] {
      if (const std::shared_ptr<Core> alive = core.lock()) alive->Remove(id);
    });
  }

  // Ends every handler; their subscriptions then do nothing.
  void Clear() {
    if (!_core) return;
    for (auto& entry : _core->entries) entry->id = 0;
    _core->dirty = true;
    if (_core->raising == 0) _core->Compact();
  }

  void Invoke(Args... args) {
    if (!_core) return;
    // Kept alive for the raise: a handler may destroy the event's owner.
    const std::shared_ptr<Core> core = _core;
    ++core->raising;
    const std::size_t count = core->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry* entry = core->entries[i].get();
      if (entry->id != 0) entry->handler(args...);
    }
    if (--core->raising == 0 && core->dirty) core->Compact();
  }

  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  bool HasSubscribers() const { return Count() != 0; }

  std::size_t Count() const {
    std::size_t n = 0;
    if (_core)
      for (const auto& entry : _core->entries)
        if (entry->id != 0) ++n;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };

  // Shared with the subscriptions (weakly), so that one can end its handler or find the event gone.
  struct Core {
    void Remove(std::uint64_t id) {
      for (auto& entry : entries) {
        if (entry->id == id) {
          entry->id = 0;
          dirty = true;
        }
      }
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const auto& e) { return e->id == 0; });
      dirty = false;
    }

    // Heap entries: a handler that adds handlers never moves the one that is running.
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;
  };

  // Made by the first Add.
  std::shared_ptr<Core> _core;
};

}  // namespace Engine
