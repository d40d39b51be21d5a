#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/FieldCopy.h"

namespace engine {

World::World()
    : scheduler_(time_),
      persistentRoot_(std::make_unique<GameObject>(*this, "")),
      sceneRoot_(std::make_unique<GameObject>(*this, "")) {}

World::~World() {
  // Objects first, while the systems and services their onDestroy may use still exist.
  for (GameObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    while (!root->children_.empty()) {
      GameObject& last = *root->children_.back();
      if (leftObjects_) {
        leaveObject(last);
      } else {
        freeObject(last);
      }
    }
  }
  systems_.clear();
  systemsByType_.clear();
  services_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  return (parent ? *parent : *sceneRoot_).createChild(std::move(name));
}

GameObject* World::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  if (GameObject* found = sceneRoot_->find(path)) return found;
  return persistentRoot_->find(path);
}

void World::keepAcrossLoads(GameObject& object) {
  if (object.parent_ == persistentRoot_.get()) return;
  if (object.parent_ != sceneRoot_.get()) {
    logError("only top-level objects can be kept across scene loads: ", object.path());
    return;
  }
  object.setParent(persistentRoot_.get(), false);
}

bool World::keptAcrossLoads(const GameObject& object) const { return persistentRoot_->isAncestorOf(object); }

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
  GameObject& copy = copyObjectTree(original, parent ? *parent : *sceneRoot_);
  awaken(copy);
  return copy;
}

void World::awaken(GameObject& root) {
  if (!root.destroying_ && root.activeInHierarchy()) root.activateComponents();
}

void World::sortSystems() {
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
}

void World::collectOrder(GameObject& object) {
  if (!object.activeSelf_ || object.destroying_) return;
  for (auto& c : object.components_) {
    if (!c->destroying_) {
      orderEntries_.push_back(
          {c->executionOrder_, static_cast<std::uint32_t>(orderEntries_.size()), c.get()});
    }
  }
  for (auto& child : object.children_) collectOrder(*child);
}

void World::rebuildOrder() {
  orderEntries_.clear();
  collectOrder(*persistentRoot_);
  collectOrder(*sceneRoot_);
  // Scene order breaks ties, so an unstable sort (which needs no buffer) gives the stable order.
  const auto before = [](const OrderEntry& a, const OrderEntry& b) {
    return a.executionOrder != b.executionOrder ? a.executionOrder < b.executionOrder
                                                : a.sceneIndex < b.sceneIndex;
  };
  if (!std::is_sorted(orderEntries_.begin(), orderEntries_.end(), before)) {
    std::sort(orderEntries_.begin(), orderEntries_.end(), before);
  }
  if (runningOrder_ == &orders_[currentOrder_]) currentOrder_ = 1 - currentOrder_;
  std::vector<Component*>& order = orders_[currentOrder_];
  order.clear();
  for (const OrderEntry& e : orderEntries_) order.push_back(e.component);
  orderDirty_ = false;
  orderNeedsStart_ = true;
  ++orderBuilds_;
}

const std::vector<Component*>& World::updateOrder() {
  if (orderDirty_) rebuildOrder();
  return orders_[currentOrder_];
}

void World::tick(float realSeconds) {
  time_.advance(realSeconds);
  for (auto& s : systems_) s->beforeUpdate(*this);

  const std::uint64_t generation = sceneGeneration_;
  // Components are freed only by the sweep below (or a scene clear, which ends the loop), so the
  // pointers in the order stay valid while it runs. Hooks may change the tree: the order is the
  // one of the frame's start, and a rebuild goes to the other buffer.
  const std::vector<Component*>& order = updateOrder();
  const std::vector<Component*>* outerOrder = std::exchange(runningOrder_, &order);
  // Once every component of an order has started, the start pass has nothing to do until the
  // order is rebuilt (a component never becomes unstarted again).
  if (orderNeedsStart_) {
    const std::uint64_t builds = orderBuilds_;
    bool unstarted = false;
    for (Component* c : order) {
      if (sceneGeneration_ != generation) break;
      if (c->started_) continue;
      if (c->isActiveAndEnabled()) {
        c->started_ = true;
        c->start();
      } else {
        unstarted = true;
      }
    }
    if (builds == orderBuilds_ && sceneGeneration_ == generation) orderNeedsStart_ = unstarted;
  }
  for (Component* c : order) {
    if (sceneGeneration_ != generation) break;
    if (c->started_ && c->isActiveAndEnabled()) c->update();
  }
  runningOrder_ = outerOrder;
  scheduler_.tick();
  for (auto& s : systems_) s->afterUpdate(*this);
  sweepDestroyed();
  for (auto& s : systems_) s->endOfFrame(*this);
}

void World::finishDestroy(GameObject& object) {
  // Hooks may destroy or create more; indexes guard against growth.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    c->destroying_ = true;
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      c->onDisable();
    }
    scheduler_.stopAllOf(c);
    scheduler_.cancelAllOf(c);
    if (c->awoken_) c->onDestroy();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    object.children_[i]->destroying_ = true;
    finishDestroy(*object.children_[i]);
  }
  scheduler_.cancelAllOf(&object);
}

void World::freeObject(GameObject& object) {
  object.markDestroying();
  finishDestroy(object);
  auto& siblings = object.parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  if (it != siblings.end()) {
    std::unique_ptr<GameObject> doomed = std::move(*it);
    siblings.erase(it);
  }
  orderDirty_ = true;
}

namespace {

// What the objects' destructors would do for their handles: every Ref to them reads empty.
void clearHandles(GameObject& object) {
  object.lifeToken()->target = nullptr;
  for (const auto& component : object.components()) component->lifeToken()->target = nullptr;
  for (const auto& child : object.children()) clearHandles(*child);
}

}  // namespace

void World::leaveObject(GameObject& object) {
  object.markDestroying();
  finishDestroy(object);
  clearHandles(object);
  auto& siblings = object.parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  if (it != siblings.end()) {
    leftObjects_->push_back(std::move(*it));
    siblings.erase(it);
  }
  orderDirty_ = true;
}

void World::freeComponentNow(Component& component) {
  GameObject& owner = *component.gameObject_;
  if (component.enabledNotified_) {
    component.enabledNotified_ = false;
    component.onDisable();
  }
  scheduler_.stopAllOf(&component);
  scheduler_.cancelAllOf(&component);
  if (component.awoken_) component.onDestroy();
  auto& list = owner.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (it != list.end()) {
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
  }
  orderDirty_ = true;
}

void World::sweepDestroyed() {
  // The lists are taken from the members and handed back, so a sweep allocates nothing once they
  // have grown, and a sweep started from a hook gets lists of its own.
  std::vector<Ref<GameObject>> objects = std::move(doomedObjects_);
  std::vector<Ref<Component>> components = std::move(doomedComponents_);
  // onDestroy hooks may destroy further objects: sweep until nothing is left.
  for (int pass = 0; pendingDestroy_ && pass < 64; ++pass) {
    pendingDestroy_ = false;
    objects.clear();
    components.clear();
    auto collect = [&](auto& self, GameObject& object) -> void {
      for (auto& child : object.children_) {
        if (child->destroying_) {
          objects.emplace_back(child.get());
          continue;
        }
        for (auto& c : child->components_) {
          if (c->destroying_) components.emplace_back(c.get());
        }
        self(self, *child);
      }
    };
    collect(collect, *persistentRoot_);
    collect(collect, *sceneRoot_);
    for (auto& c : components) {
      if (Component* live = c.get()) freeComponentNow(*live);
    }
    for (auto& o : objects) {
      if (GameObject* live = o.get()) freeObject(*live);
    }
  }
  objects.clear();
  components.clear();
  doomedObjects_ = std::move(objects);
  doomedComponents_ = std::move(components);
}

void World::clearScene() {
  ++sceneGeneration_;
  while (!sceneRoot_->children_.empty()) freeObject(*sceneRoot_->children_.back());
  orderDirty_ = true;
  for (auto& s : systems_) s->sceneCleared(*this);
}

}  // namespace engine
