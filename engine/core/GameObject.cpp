/*
 * Maintains the scene tree: ownership of children, the stored active flags, the components'
 * lifecycle hooks and the 2D transforms. setActive and setParent share one order: note the old
 * state, correct the flags of the affected subtree, then run hooks if the result differs. World
 * positions, scales and rotations are worked out on request by walking up the parents. destroy()
 * frees nothing itself; it marks the subtree and tells the world that something is pending.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The own flag is stored before the recursion because each child reads it. Switching a panel off
// turns an active child's flag false, while a child that is off by itself already reads false and
// ends the descent there.
void GameObject::refreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this flag alone: when it holds, so do theirs.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& child : children_) child->refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the refresh, which overwrites the stored flag.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // The flags are right before any hook runs: hooks may look at them or change them again.
  refreshActiveInHierarchy();
  propagateActivation(wasActive);
}

void GameObject::propagateActivation(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  // Switching an object on below an inactive parent leaves both values false, so no hook runs
  // until the parent becomes active.
  if (wasActive == nowActive || destroying_) return;
  world_->markOrderDirty();
  if (nowActive) {
    activateComponents();
  } else {
    deactivateComponents();
  }
}

// awoken_ limits awake() to one run per component, while enabledNotified_ pairs each onEnable with
// a later onDisable. Both are set before their hook is called, so a hook that re-enters this walk
// does not trigger itself again.
void GameObject::activateComponents() {
  if (destroying_ || !activeInHierarchy()) return;
  // Index loops: hooks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The raw pointer survives a hook that adds components: the vector may move its unique_ptrs,
    // but not the components they own.
    Component* c = components_[i].get();
    if (c->destroying_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->awake();
    }
    // The hook may have switched this object or an ancestor off. Components not reached yet are
    // handled at the next activation.
    if (!activeInHierarchy()) return;
    if (c->enabled_ && !c->enabledNotified_ && !c->destroying_) {
      c->enabledNotified_ = true;
      c->onEnable();
    }
    if (!activeInHierarchy()) return;
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->activateComponents();
  }
}

void GameObject::deactivateComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      c->onDisable();
    }
    // Outside the check above, so routines are stopped for disabled components too.
    world_->scheduler().stopAllOf(c);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->deactivateComponents();
  }
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::createChild(std::string name) {
  auto object = std::make_unique<GameObject>(*world_, std::move(name));
  object->parent_ = this;
  // A new object's own flag is true, so the parent's state is already the right result and no
  // refresh is needed.
  object->activeInHierarchy_ = activeInHierarchy_;
  GameObject& ref = *object;
  children_.push_back(std::move(object));
  world_->markOrderDirty();
  return ref;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
  if (isRoot()) {
    logError("the world's roots cannot be moved");
    return;
  }
  if (!newParent) newParent = &world_->sceneRoot();
  // A cycle would leave upward walks such as path() without an end. isAncestorOf does not count
  // the object itself, hence the separate comparison.
  if (newParent == this || isAncestorOf(*newParent)) {
    logError("cannot move ", path(), " under itself");
    return;
  }
  // Taken under the old parent; after the relink the same calls would give different results.
  const Vec2 worldPos = position();
  const Vec2 worldScale = lossyScale();
  const float worldRot = rotation();
  const bool wasActive = activeInHierarchy();

  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
  // Holds ownership between the two lists, so erasing the emptied slot does not free this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  refreshActiveInHierarchy();

  if (keepWorldPosition) {
    const Vec2 ps = newParent->lossyScale();
    // World scale 2 under a parent scaled by 4 gives local scale 0.5. On an axis where the
    // parent's scale is 0 no quotient exists, and the world value is stored as it is.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    localRotation_ = worldRot - newParent->rotation();
    setPosition(worldPos);
  }
  world_->markOrderDirty();
  // Comes last, so hooks see the final parent, flags and transform.
  propagateActivation(wasActive);
}

std::size_t GameObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const std::size_t from = siblingIndex();
  // Too large an index means the last place: 9 among five siblings becomes 4. The list contains
  // this object, so the subtraction cannot wrap.
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and then
  // gives B, C, A, D.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  world_->markOrderDirty();
}

void GameObject::setAsLastSibling() {
  if (parent_) setSiblingIndex(parent_->children_.size() - 1);
}

void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

// Empty parts are skipped, so a leading slash changes nothing and an empty path returns this
// object. The first live child with a matching name is taken without backtracking: if only the
// second of two "Panel" children has a "Button", "Panel/Button" yields null.
GameObject* GameObject::find(std::string_view relativePath) const {
  const GameObject* current = this;
  while (!relativePath.empty() && current) {
    const auto slash = relativePath.find('/');
    const std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Stepping up never reaches a hidden root; the search ends with null instead.
      current = current->parent_ && !current->parent_->isRoot() ? current->parent_ : nullptr;
      continue;
    }
    const GameObject* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->destroying_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
  if (isRoot()) return "";
  return parent_->path() + "/" + name_;
}

bool GameObject::isAncestorOf(const GameObject& other) const {
  for (const GameObject* o = other.parent_; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

// Each level scales, then rotates, then translates, from this object outwards. With scale 2,
// rotation 90 and position (10, 0) on a top-level object, (1, 0) becomes (2, 0), then (0, 2), then
// (10, 2), provided its root is untransformed.
Vec2 GameObject::localToWorld(Vec2 local) const {
  Vec2 p = local;
  for (const GameObject* o = this; o; o = o->parent_) {
    p = (p * o->localScale_).rotated(o->localRotation_) + o->localPosition_;
  }
  return p;
}

// Undoes localToWorld, outermost parent first and with the steps reversed. An axis scaled to 0
// cannot be inverted and yields 0.
Vec2 GameObject::worldToLocal(Vec2 world) const {
  if (parent_) world = parent_->worldToLocal(world);
  Vec2 p = (world - localPosition_).rotated(-localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f, localScale_.y != 0 ? p.y / localScale_.y : 0.0f};
}

Vec2 GameObject::position() const { return parent_ ? parent_->localToWorld(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec2 world) { localPosition_ = parent_ ? parent_->worldToLocal(world) : world; }

// Multiplies per axis and ignores rotation: for a child turned by 90 degrees under a parent scaled
// (2, 1) it reports (2, 1), although the child's x axis then lies along the unstretched direction.
Vec2 GameObject::lossyScale() const {
  Vec2 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_) s = s * o->localScale_;
  return s;
}

float GameObject::rotation() const {
  float r = 0.0f;
  for (const GameObject* o = this; o; o = o->parent_) r += o->localRotation_;
  return r;
}

bool GameObject::containsWorldPoint(Vec2 world) const {
  // An object scaled to nothing covers no point (a dialog closed by scaling it to 0).
  const Vec2 scale = lossyScale();
  // Needed because worldToLocal returns 0 on such an axis, which would pass the test below.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  const Vec2 local = worldToLocal(world);
  // worldToLocal maps into this object's own space, where its rectangle is size_ around 0.
  const Vec2 half = size_ * 0.5f;
  // Edges count as inside: a size of (100, 40) accepts local (50, 20).
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

Component& GameObject::attachUnawoken(std::unique_ptr<Component> component) {
  // Looked up once here, where the component's class is final, so ordering a frame needs no lookup.
  const int order = ComponentRegistry::executionOrder(std::type_index(typeid(*component)));
  return attachUnawoken(std::move(component), order);
}

Component& GameObject::attachUnawoken(std::unique_ptr<Component> component, int executionOrder) {
  component->gameObject_ = this;
  component->executionOrder_ = executionOrder;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->markOrderDirty();
  return ref;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
  Component& ref = attachUnawoken(std::move(component));
  if (!destroying_ && activeInHierarchy()) {
    ref.awoken_ = true;
    ref.awake();
    // Everything is read again because awake() may have disabled or destroyed the component or
    // switched the object off. It may also have toggled the object off and on, in which case
    // onEnable has run already.
    if (ref.enabled_ && !ref.enabledNotified_ && !ref.destroying_ && activeInHierarchy()) {
      ref.enabledNotified_ = true;
      ref.onEnable();
    }
  }
  return ref;
}

void GameObject::markDestroying() {
  destroying_ = true;
  for (auto& c : children_) c->markDestroying();
}

void GameObject::destroy() {
  if (destroying_ || isRoot()) return;
  // The whole subtree is marked at once, so find() skips it from now on although the objects still
  // exist.
  markDestroying();
  world_->pendingDestroy_ = true;
  world_->markOrderDirty();
}

}  // namespace engine
