#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Every component class that scenes can name, with its factory and execution order (lower runs
// first; 0 by default). Classes register from their .cpp with PANQUETTE_REGISTER_COMPONENT.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    int executionOrder;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component&)> isInstance;  // true for this class and its subclasses
  };

  template <class T>
  static bool add(const char* name, int executionOrder = 0) {
    Entry entry{name, std::type_index(typeid(T)), executionOrder, nullptr,
                [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    if constexpr (!std::is_abstract_v<T>) {
      entry.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    return add(std::move(entry));
  }
  static bool add(Entry entry);

  static const Entry* find(std::string_view name);
  static const Entry* find(std::type_index type);
  static std::unique_ptr<Component> create(std::string_view name);
  static int executionOrder(std::type_index type);
  static std::vector<std::string> names();

  // Methods that scene data may call by name (a button's listeners, an animation event). A method
  // takes no argument or one string argument that the caller's data supplies.
  using Method = std::function<void(Component&, const std::string& argument)>;
  template <class T>
  static bool addMethod(const char* name, void (T::*method)()) {
    return addMethod(std::type_index(typeid(T)), name,
                     [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  static bool addMethod(const char* name, void (T::*method)(const std::string&)) {
    return addMethod(std::type_index(typeid(T)), name,
                     [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); });
  }
  template <class T>
  static bool addMethod(const char* name, void (T::*method)(int)) {
    return addMethod(std::type_index(typeid(T)), name, [method](Component& c, const std::string& a) {
      (static_cast<T&>(c).*method)(std::atoi(a.c_str()));
    });
  }
  static bool addMethod(std::type_index type, const char* name, Method method);
  // Finds a method of the component's own class, else of a registered base class of it.
  static const Method* findMethod(const Component& component, std::string_view name);
};

}  // namespace engine

#define PANQUETTE_REGISTER_COMPONENT_ORDER(Class, order) \
  static const bool panquetteRegistered_##Class = ::engine::ComponentRegistry::add<Class>(#Class, order)
#define PANQUETTE_REGISTER_COMPONENT(Class) PANQUETTE_REGISTER_COMPONENT_ORDER(Class, 0)
// Makes Class::method callable by name from scene data.
#define PANQUETTE_REGISTER_METHOD(Class, method)         \
  static const bool panquetteMethod_##Class##_##method = \
      ::engine::ComponentRegistry::addMethod<Class>(#method, &Class::method)
