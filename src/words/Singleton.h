// The two ways in which a scene's managers are reached from anywhere.
#pragma once

#include "engine/TypeName.h"
#include "engine/scene/Scene.h"

namespace odds {

// The copy that woke last is the instance, and asking for one that does not exist makes it.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    if (!_instance) _instance = Scene::FindFirst<T>();
    if (!_instance) _instance = Scene::Create(SimpleTypeName<T>() + "_AutoCreated").template Add<T>();
    return *_instance;
  }
  static bool HasInstance() { return _instance != nullptr; }
  static T* TryGetInstance() { return _instance; }
  static const Ref<T>& Current() { return _instance; }

 protected:
  void Awake() override {
    InitializeSingleton();
    HandleAwake();
  }
  virtual void InitializeSingleton() { _instance = static_cast<T*>(this); }
  virtual void HandleAwake() {}

 private:
  static inline Ref<T> _instance;
};

// Mixed into a manager whose first copy stays: `if (!Register()) return;` opens its Awake.
template <class T>
class FirstInstance {
 public:
  static T& Instance() { return *_instance; }
  static T* TryGetInstance() { return _instance; }

 protected:
  // A later copy destroys its own object instead.
  bool Register() {
    auto& self = static_cast<T&>(*this);
    if (_instance) {
      self.Owner().DestroyNow();
      return false;
    }
    _instance = self;
    return true;
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace odds
