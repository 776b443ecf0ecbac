// A list of listeners. A raise goes over a snapshot: a listener added meanwhile waits for the next raise, and
// one that was removed, or whose owner is gone, is skipped.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace odds {

enum class ListenerId : uint64_t { None };

// What all listeners share, whatever their arguments.
struct ListenerBase {
  explicit ListenerBase(const Entity* owner) : Owner(IdentityOf(owner)) { ++LivingCount; }
  ~ListenerBase() { --LivingCount; }
  ListenerBase(const ListenerBase&) = delete;
  ListenerBase& operator=(const ListenerBase&) = delete;

  bool IsGone() const { return Removed || Owner.IsDead(); }

  Handle Owner;
  ListenerId Id{++LastId};
  bool Removed = false;

  static inline size_t LivingCount = 0;
  static inline uint64_t LastId = 0;
};

template <class... Args>
class Event {
 public:
  // `listener` is a function or a method of the owner, and takes either all the arguments or none. With a
  // null owner it stays until it is removed.
  template <class Listen>
  ListenerId Add(const Entity* owner, Listen listener) {
    Drop([](const Listener& l) { return l.IsGone(); });
    auto& added = _listeners.emplace_back(std::make_shared<Listener>(owner));
    if constexpr (std::invocable<Listen&, Args...>) {
      added->Call = std::move(listener);
    } else {
      added->Call = [listener = std::move(listener)](Args...) mutable { listener(); };
    }
    return added->Id;
  }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Add(Owner* owner, Method method) {
    if constexpr (std::invocable<Method, Owner*, Args...>) {
      return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    } else {
      return Add(owner, [owner, method] { (owner->*method)(); });
    }
  }

  void Remove(ListenerId id) {
    Drop([id](const Listener& l) { return l.Id == id; });
  }
  // Removes every listener of this owner.
  void Remove(const Entity* owner) {
    Drop([handle = owner->Identity()](const Listener& l) { return l.Owner == handle; });
  }
  void Clear() {
    Drop([](const Listener&) { return true; });
  }

  void Raise(Args... args) {
    for (const auto snapshot = _listeners; const auto& listener : snapshot) {
      if (!listener->IsGone()) listener->Call(args...);
    }
  }

 private:
  struct Listener : ListenerBase {
    using ListenerBase::ListenerBase;
    std::function<void(Args...)> Call;
  };

  template <class Predicate>
  void Drop(Predicate matches) {
    std::erase_if(_listeners, [&](const auto& listener) { return listener->Removed = matches(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace odds
