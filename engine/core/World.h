#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class World;

// A part of the engine that runs with the frame loop (tweens, input, scene loading). Hooks are
// called in the order of `priority()`, lowest first.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual int priority() const { return 0; }
  // Before the components' updates (input is dispatched here).
  virtual void beforeUpdate(World&) {}
  // After the updates and the routines (tweens run here).
  virtual void afterUpdate(World&) {}
  // After destroyed objects have been swept (scene activation happens here).
  virtual void endOfFrame(World&) {}
  // After the scene's objects have been cleared for a scene change.
  virtual void sceneCleared(World&) {}
};

// The running game: the object tree, the frame clock, the scheduler, the systems and services.
// There is one per process in the game and one per test.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Clock.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  float timeScale() const { return time_.timeScale(); }
  void setTimeScale(float scale) { time_.setTimeScale(scale); }
  Scheduler& scheduler() { return scheduler_; }

  // Objects. The scene's top-level objects are children of sceneRoot(); objects kept across scene
  // loads are children of persistentRoot(). Neither root is part of any path.
  GameObject& sceneRoot() { return *sceneRoot_; }
  GameObject& persistentRoot() { return *persistentRoot_; }
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Finds an object by absolute path ("/Canvas/Panel"), in the scene first, then among kept ones.
  GameObject* find(std::string_view path) const;
  // Keeps a top-level object (and its subtree) alive across scene loads.
  void keepAcrossLoads(GameObject& object);
  bool keptAcrossLoads(const GameObject& object) const;
  // Copies an object with its subtree and every component's declared fields. Links into the copied
  // subtree point at the copies; links outside it keep their targets. The copy is awoken at once.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);

  // Runs awake and onEnable over a subtree built with attachUnawoken, in scene order.
  void awaken(GameObject& root);

  // Runs one frame of `realSeconds`.
  void tick(float realSeconds);
  // Frees everything that was destroyed during the frame. Part of tick; tests may call it.
  void sweepDestroyed();
  // Destroys every object of the scene at once (not those kept across loads) and the routines
  // and delayed calls they own; systems are told through sceneCleared.
  void clearScene();

  // What the world's end leaves of its objects when a program asks it to (see leaveObjectsAtEnd).
  using LeftObjects = std::vector<std::unique_ptr<GameObject>>;
  // Has the world's end hand its objects to `left` instead of taking them apart: every onDisable
  // and onDestroy still runs and every Ref to them reads empty, only the memory is not given back
  // piece by piece. For a program that ends right after and keeps `left` to its end.
  void leaveObjectsAtEnd(std::shared_ptr<LeftObjects> left) { leftObjects_ = std::move(left); }

  // Called by objects when the hierarchy or component set changes, so the update order is rebuilt.
  void markOrderDirty() { orderDirty_ = true; }
  // The components that get update() this frame, in execution order. A rebuild while a frame runs
  // leaves the order that frame is running over untouched.
  const std::vector<Component*>& updateOrder();

  // Systems, one per class.
  template <class S>
  S& addSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    systemsByType_[std::type_index(typeid(S))] = system.get();
    systems_.push_back(std::move(system));
    sortSystems();
    return ref;
  }
  template <class S>
  S* system() const {
    auto it = systemsByType_.find(std::type_index(typeid(S)));
    return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // Services (preferences, audio, random source, clock, ...), one per class.
  template <class S>
  S& setService(std::unique_ptr<S> service) {
    S& ref = *service;
    services_[std::type_index(typeid(S))] = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  template <class S>
  S* service() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

 private:
  friend class GameObject;
  friend class Component;

  // A component of the update order with its sort keys: execution order, then scene order.
  struct OrderEntry {
    int executionOrder;
    std::uint32_t sceneIndex;
    Component* component;
  };

  void sortSystems();
  void rebuildOrder();
  void collectOrder(GameObject& object);
  void freeObject(GameObject& object);
  // freeObject's hooks, then the object goes to leftObjects_ with every handle to it cleared.
  void leaveObject(GameObject& object);
  void freeComponentNow(Component& component);
  void finishDestroy(GameObject& object);

  Time time_;
  Scheduler scheduler_;
  std::unique_ptr<GameObject> persistentRoot_;
  std::unique_ptr<GameObject> sceneRoot_;
  // Two buffers: the frame runs over one while a rebuild asked for during it fills the other.
  std::vector<Component*> orders_[2];
  int currentOrder_ = 0;
  const std::vector<Component*>* runningOrder_ = nullptr;  // the order the frame runs over
  std::vector<OrderEntry> orderEntries_;                   // kept for its capacity
  std::uint64_t orderBuilds_ = 0;
  bool orderNeedsStart_ = true;  // some component of the current order has not started
  // Kept for their capacity: the sweep's lists of what is to be freed.
  std::vector<Ref<GameObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::uint64_t sceneGeneration_ = 0;
  bool orderDirty_ = true;
  bool pendingDestroy_ = false;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, WorldSystem*> systemsByType_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::shared_ptr<LeftObjects> leftObjects_;
};

}  // namespace engine
