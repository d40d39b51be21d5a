#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class World;

// A scene object: name, tag, active flag, ordered children, a 2D transform and components.
// Positions are in design units (1080 x 1920 screen, origin at its centre, y up); `size` is the
// object's rectangle, centred on its position, used for taps and drawing.
class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  // Activation.
  bool activeSelf() const { return activeSelf_; }
  // This object and every ancestor active. Kept up to date on every change of an active flag or
  // of the tree, so asking is free.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy. Children are owned by their parent, in order; the last child draws on top.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  GameObject& createChild(std::string name);
  // Moves this object under `newParent` (null: the scene's top level), last among its children.
  void setParent(GameObject* newParent, bool keepWorldPosition = true);
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void setAsLastSibling();
  void setAsFirstSibling();
  // Finds a descendant by a relative path of names ("Panel/Button"), inactive ones included.
  GameObject* find(std::string_view relativePath) const;
  // The absolute path from the top of the scene: "/Canvas/Panel/Button".
  std::string path() const;
  bool isAncestorOf(const GameObject& other) const;
  // True for the world's hidden roots, which hold the scene's and the kept objects.
  bool isRoot() const { return parent_ == nullptr; }

  // Transform.
  Vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec2 p) { localPosition_ = p; }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }
  Vec2 position() const;  // world position
  void setPosition(Vec2 world);
  Vec2 lossyScale() const;
  float rotation() const;  // world rotation in degrees
  // Maps a point between this object's local space and the world.
  Vec2 localToWorld(Vec2 local) const;
  Vec2 worldToLocal(Vec2 world) const;
  // True when the world point lies inside this object's rectangle.
  bool containsWorldPoint(Vec2 world) const;

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Attaches a component; on an active object it is awoken and enabled at once.
  Component& addComponent(std::unique_ptr<Component> component);
  // Attaches a component without running its lifecycle: loaders and copies set every field
  // first, then wake the whole subtree with World::awaken.
  Component& attachUnawoken(std::unique_ptr<Component> component);
  // The same, for a caller that holds the class's execution order already (its registry entry).
  Component& attachUnawoken(std::unique_ptr<Component> component, int executionOrder);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // Ends this object and its subtree at the end of the frame.
  void destroy();
  bool destroying() const { return destroying_; }

 private:
  friend class World;
  friend class Component;

  void propagateActivation(bool wasActive);
  // Recomputes the kept activeInHierarchy flag of this object from its own flag and its parent's,
  // and of its subtree where it changed.
  void refreshActiveInHierarchy();
  void activateComponents();
  void deactivateComponents();
  void markDestroying();
  template <class T, class F>
  bool visitDescendants(bool includeInactive, F&& f) const;

  World* world_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 localPosition_;
  Vec2 localScale_{1.0f, 1.0f};
  float localRotation_ = 0.0f;
  Vec2 size_{100.0f, 100.0f};
};

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (c->destroying()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroying()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T, class F>
bool GameObject::visitDescendants(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy()) return false;
  if (f(*this)) return true;
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeSelf()) continue;
    if (child->visitDescendants<T>(includeInactive, f)) return true;
  }
  return false;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  visitDescendants<T>(includeInactive, [&](const GameObject& o) {
    found = o.getComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  visitDescendants<T>(includeInactive, [&](const GameObject& o) {
    for (T* t : o.getComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o && !o->isRoot(); o = o->parent_) {
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

// Inline: the frame loop asks it twice per component and frame.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

namespace detail {
template <class T>
T* resolveLinkTarget(Object* object) {
  if (auto* direct = dynamic_cast<T*>(object)) return direct;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->getComponent<T>();
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    if (auto* c = dynamic_cast<Component*>(object)) return &c->gameObject();
  }
  return nullptr;
}
}  // namespace detail

}  // namespace engine
