#pragma once
// A subscription ends one piece of pending work (a frame-stream entry, a timer,
// a routine). A SubscriptionSet owns many: Clear() ends them all and stays usable;
// Dispose() ends them all and ends anything added later at once.

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
  Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) _dispose = std::exchange(other._dispose, nullptr);
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  // Dropping a handle does not end the work: a set owns it (as with Rx disposables).
  ~Subscription() = default;

  void Dispose() {
    if (auto fn = std::exchange(_dispose, nullptr)) fn();
  }
  bool IsActive() const { return static_cast<bool>(_dispose); }

 private:
  std::function<void()> _dispose;
};

class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  SubscriptionSet(const SubscriptionSet&) = delete;
  SubscriptionSet& operator=(const SubscriptionSet&) = delete;
  ~SubscriptionSet() { Dispose(); }

  void Add(Subscription subscription) {
    if (_disposed) {
      subscription.Dispose();
      return;
    }
    _items.push_back(std::move(subscription));
  }
  SubscriptionSet& operator+=(Subscription subscription) {
    Add(std::move(subscription));
    return *this;
  }

  void Clear() {
    // Disposing may add to the set (a handler that resubscribes): take the list first.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Dispose();
  }

  void Dispose() {
    _disposed = true;
    Clear();
  }

  bool IsDisposed() const { return _disposed; }
  std::size_t Count() const { return _items.size(); }

 private:
  std::vector<Subscription> _items;
  bool _disposed = false;
};

}  // namespace Engine
