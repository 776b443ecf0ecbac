// References that notice death. Parents own their children; everything else holds a Ref, which reads as empty
// once its object or component has been destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace odds {

// A slot in the table of living things, and the generation that held it.
struct Handle {
  uint32_t Slot = 0;
  uint32_t Generation = 0;

  bool IsAlive() const { return Generation != 0 && Generations[Slot] == Generation; }
  // It named something that has since been destroyed. A handle to nothing is neither alive nor dead.
  bool IsDead() const { return Generation != 0 && !IsAlive(); }
  bool operator==(const Handle&) const = default;

  static inline std::vector<uint32_t> Generations;
};

// Anything that a Ref can point at.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  Handle Identity() const { return _handle; }
  bool IsAlive() const { return _handle.IsAlive(); }
  int InstanceId() const { return _instanceId; }  // never repeats
  static size_t LivingCount();

 protected:
  // Empties every Ref to this. The memory stays good until the frame ends.
  void Retire();

 private:
  Handle _handle;
  int _instanceId;
};

inline Handle IdentityOf(const Entity* entity) { return entity ? entity->Identity() : Handle{}; }

[[noreturn]] void FailOnEmptyRef();

// Reads like a pointer. T may be incomplete until a Ref is made from one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _handle(IdentityOf(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!_handle.IsAlive()) FailOnEmptyRef();
    return _target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* _target = nullptr;
  Handle _handle;
};

// A parameter that takes a T as a reference, a pointer or a Ref. It is empty when that was.
template <class T>
class Arg {
 public:
  Arg(T* target) : _target(target) {}
  Arg(T& target) : _target(&target) {}
  template <std::derived_from<T> U>
  Arg(const Ref<U>& target) : _target(target.Get()) {}

  T* Get() const { return _target; }

 private:
  T* _target;
};

}  // namespace odds
