#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Component.h"

namespace engine {
namespace {

// Lets the name table be searched with a string_view, without making a string of it.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Registry {
  // Room for every class the game registers, so that filling the tables at start-up (before
  // main) neither rehashes them nor moves the entries as they grow.
  static constexpr std::size_t kExpectedClasses = 512;

  Registry() {
    entries.reserve(kExpectedClasses);
    byName.reserve(kExpectedClasses);
    byType.reserve(kExpectedClasses);
    methods.reserve(kExpectedClasses);
  }

  std::vector<ComponentRegistry::Entry> entries;
  std::unordered_map<std::type_index, std::unordered_map<std::string, ComponentRegistry::Method>> methods;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> byName;
  std::unordered_map<std::type_index, std::size_t> byType;
};

// The tables live as long as the program and are never taken apart: freeing a thousand small
// nodes at exit would only cost every run's end, and the memory stays reachable from here.
union LastingRegistry {
  LastingRegistry() : registry() {}
  ~LastingRegistry() {}
  Registry registry;
};

Registry& registry() {
  static LastingRegistry lasting;
  return lasting.registry;
}

}  // namespace

bool ComponentRegistry::add(Entry entry) {
  Registry& r = registry();
  if (!r.byName.try_emplace(entry.name, r.entries.size()).second) {
    logError("component class registered twice: ", entry.name);
    return false;
  }
  r.byType.emplace(entry.type, r.entries.size());
  r.entries.push_back(std::move(entry));
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view name) {
  Registry& r = registry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &r.entries[it->second];
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::type_index type) {
  Registry& r = registry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : &r.entries[it->second];
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) {
  const Entry* e = find(name);
  return e && e->create ? e->create() : nullptr;
}

int ComponentRegistry::executionOrder(std::type_index type) {
  const Entry* e = find(type);
  return e ? e->executionOrder : 0;
}

std::vector<std::string> ComponentRegistry::names() {
  std::vector<std::string> out;
  for (const auto& e : registry().entries) out.push_back(e.name);
  std::sort(out.begin(), out.end());
  return out;
}

bool ComponentRegistry::addMethod(std::type_index type, const char* name, Method method) {
  registry().methods[type][name] = std::move(method);
  return true;
}

const ComponentRegistry::Method* ComponentRegistry::findMethod(const Component& component,
                                                               std::string_view name) {
  Registry& r = registry();
  auto own = r.methods.find(std::type_index(typeid(component)));
  if (own != r.methods.end()) {
    if (auto it = own->second.find(std::string(name)); it != own->second.end()) return &it->second;
  }
  for (auto& [type, table] : r.methods) {
    auto it = table.find(std::string(name));
    if (it == table.end()) continue;
    const Entry* entry = find(type);
    if (!entry) continue;
    // A base class's method applies when the component is an instance of that base.
    if (auto base = entry->isInstance; base && base(component)) return &it->second;
  }
  return nullptr;
}

}  // namespace engine
