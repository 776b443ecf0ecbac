// A named place in the scene: a transform, components and children. It owns both.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace odds {

// What stays the same when an object gets another parent.
enum class Keep { World, Local };

class Object final : public Entity {
 public:
  explicit Object(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::string Tag;
  // The rectangle, centred on the object, that images fill, labels wrap in and layouts arrange.
  Vec2 Size{};

  // Family. An object at the top of the scene has no parent.
  Object& AddChild(std::string name, Vec2 localPosition = {});
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  void SetParent(Object* parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(Tidied().size()); }
  Object& Child(int index) const { return *Tidied().at(index); }
  const std::vector<std::unique_ptr<Object>>& Children() const { return Tidied(); }
  Object* Find(std::string_view path) const;  // "ShakeParent/TiltParent/Sprite"
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const Object& ancestor) const;  // also true of itself

  // Components. One added to a living object wakes at once; in a builder it waits for the builder to finish.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // On this object or the nearest one above it.
  template <class T>
  T* GetAbove() const {
    if (T* own = Get<T>()) return own;
    return _parent ? _parent->GetAbove<T>() : nullptr;
  }
  // On this object and all below it, active or not, parents first.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    ForEachComponent([&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }

  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInScene() const { return _activeInScene; }

  // Destroy waits for the end of the frame. DestroyNow empties every Ref and leaves the parent at once; plain
  // pointers still stay good until the frame ends.
  void Destroy();
  void DestroyNow();
  void DestroyChildrenNow();
  bool IsDoomed() const { return _doomed; }
  void KeepAcrossScenes();

  // Transform. A user-interface object's anchored position is its local position.
  Vec2 LocalPosition() const { return _position; }
  float LocalRotation() const { return _rotation; }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  Vec2 Position() const { return ToWorld().Origin; }
  float Rotation() const;
  void SetPosition(Vec2 world);
  void SetRotation(float degrees);
  const Affine& ToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse() * world; }
  Rect WorldRect() const { return ToWorld() * Rect::Around({}, Size); }

  // Punches and shakes lie on top of the transform, so that however they overlap they leave it as it was.
  struct Wobble {
    Vec2 Position{};
    float Rotation = 0;
    Vec2 Scale{};
  };
  void AddWobble(const Wobble& change);
  void BeginWobble() { ++_wobblers; }
  void EndWobble();

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  void Detach(Component& component);
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  std::unique_ptr<Object> LeaveParent();
  void Adopt(std::unique_ptr<Object> child);
  const std::vector<std::unique_ptr<Object>>& Tidied() const;
  void RefreshActive();
  void MarkMoved();
  void EndComponents();
  void RetireAll();

  Object* _parent = nullptr;
  // A child that leaves leaves its place empty until the children are next asked for, which closes all the gaps
  // at once: however many siblings go, one after another, the time that it takes grows only with their number.
  mutable std::vector<std::unique_ptr<Object>> _children;
  mutable size_t _gaps = 0;
  int _place = 0;  // among the parent's children, gaps included
  std::vector<std::unique_ptr<Component>> _components;
  Vec2 _position{};
  float _rotation = 0;
  Vec2 _scale{1, 1};
  Wobble _wobble;
  int _wobblers = 0;
  mutable Affine _toWorld;
  mutable bool _moved = true;
  bool _activeSelf = true;
  bool _activeInScene = true;
  bool _doomed = false;
  bool _ending = false;
};

// A parameter that takes an object or any component of it, as a reference, a pointer or a Ref.
class ObjectArg {
 public:
  ObjectArg(Object* object) : _object(object) {}
  ObjectArg(Object& object) : _object(&object) {}
  ObjectArg(const Component* component) : _object(component ? &component->Owner() : nullptr) {}
  ObjectArg(const Component& component) : _object(&component.Owner()) {}
  template <class T>
  ObjectArg(const Ref<T>& ref) : ObjectArg(ref.Get()) {}

  Object* Get() const { return _object; }

 private:
  Object* _object;
};

}  // namespace odds
