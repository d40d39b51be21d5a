#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Component;

// Type-erased access to one link field (a Ref<T>), so visitors can read, set and check it.
class LinkAccess {
 public:
  virtual ~LinkAccess() = default;
  virtual Object* target() const = 0;
  // Points the link at `object` (a GameObject or a Component). A link to a component class that is
  // given a GameObject takes that object's component of the class. False when the kind is wrong.
  virtual bool assign(Object* object) = 0;
  virtual void clear() = 0;
  virtual const char* kind() const = 0;
};

// Type-erased access to a list field: visitors resize it and visit each element in turn.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t n) = 0;
  virtual void visitElement(std::size_t index, FieldVisitor& visitor) = 0;
};

// A nested record: any type with `void visitFields(FieldVisitor&)`.
class StructAccess {
 public:
  virtual ~StructAccess() = default;
  virtual void visitFields(FieldVisitor& visitor) = 0;
};

template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
  t.visitFields(v);
};

// A component declares its fields once, in visitFields, with `v("name", member)`. Loading a scene,
// copying an object, remapping links, validating and dumping state are all visitors over that one
// declaration.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void visit(const char* name, bool& value) = 0;
  virtual void visit(const char* name, int& value) = 0;
  virtual void visit(const char* name, float& value) = 0;
  virtual void visit(const char* name, std::string& value) = 0;
  virtual void visit(const char* name, Vec2& value) = 0;
  virtual void visit(const char* name, Color& value) = 0;
  virtual void visit(const char* name, LinkAccess& link) = 0;
  virtual void visit(const char* name, ListAccess& list) = 0;
  virtual void visit(const char* name, StructAccess& record) = 0;

  template <class T>
  void operator()(const char* name, T& value);
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <class T>
class LinkAccessOf final : public LinkAccess {
 public:
  explicit LinkAccessOf(Ref<T>& ref) : ref_(ref) {}
  Object* target() const override { return const_cast<std::remove_const_t<T>*>(ref_.get()); }
  bool assign(Object* object) override;
  void clear() override { ref_.reset(); }
  const char* kind() const override;

 private:
  Ref<T>& ref_;
};

template <class T>
class ListAccessOf final : public ListAccess {
 public:
  explicit ListAccessOf(std::vector<T>& list) : list_(list) {}
  std::size_t size() const override { return list_.size(); }
  void resize(std::size_t n) override { list_.resize(n); }
  void visitElement(std::size_t index, FieldVisitor& visitor) override;

 private:
  std::vector<T>& list_;
};

template <class T>
class StructAccessOf final : public StructAccess {
 public:
  explicit StructAccessOf(T& record) : record_(record) {}
  void visitFields(FieldVisitor& visitor) override { record_.visitFields(visitor); }

 private:
  T& record_;
};

}  // namespace detail

template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>) {
    visit(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    int raw = static_cast<int>(value);
    visit(name, raw);
    value = static_cast<T>(raw);
  } else if constexpr (detail::IsRef<T>::value) {
    detail::LinkAccessOf<typename detail::IsRef<T>::Target> access(value);
    visit(name, static_cast<LinkAccess&>(access));
  } else if constexpr (detail::IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
    detail::ListAccessOf<typename detail::IsVector<T>::Element> access(value);
    visit(name, static_cast<ListAccess&>(access));
  } else if constexpr (FieldRecord<T>) {
    detail::StructAccessOf<T> access(value);
    visit(name, static_cast<StructAccess&>(access));
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a declared field");
  }
}

namespace detail {

template <class T>
void ListAccessOf<T>::visitElement(std::size_t index, FieldVisitor& visitor) {
  visitor("", list_[index]);
}

// Resolves an object to the link's kind: itself, or for a component kind given a GameObject, the
// object's first component of that kind. Defined in GameObject.h, which knows both.
template <class T>
T* resolveLinkTarget(Object* object);

template <class T>
bool LinkAccessOf<T>::assign(Object* object) {
  if (!object) {
    ref_.reset();
    return true;
  }
  T* resolved = resolveLinkTarget<T>(object);
  if (!resolved) return false;
  ref_ = Ref<T>(resolved);
  return true;
}

const char* demangledName(const char* mangled);

template <class T>
const char* LinkAccessOf<T>::kind() const {
  return demangledName(typeid(T).name());
}

}  // namespace detail

}  // namespace engine
