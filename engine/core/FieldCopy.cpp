/*
 * Copies a subtree of game objects in two passes. The first builds the objects with their
 * components still unawoken and notes each original beside its copy. Once that table is sorted,
 * the second pass flattens the fields of each source component into a list of variants and replays
 * the list into its copy. Fields wait for the second pass because a link may point at an object
 * that is built later in the first.
 */
#include "engine/core/FieldCopy.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {

// A type of its own, so that the replay cannot take a list's length for an int field.
struct ListSize {
  std::size_t size;
};
struct LinkValue {
  Object* target;
};
using Value = std::variant<bool, int, float, std::string, Vec2, Color, LinkValue, ListSize>;

// Each copied object and component and its copy, sorted by the original once the structure is
// built: one list for the whole copy rather than a hash node per entry.
class Remap {
 public:
  void add(const Object* original, Object* copy) { entries_.emplace_back(original, copy); }
  void sort() { std::sort(entries_.begin(), entries_.end(), before); }
  // The copy of `original`, or null when it is outside the copied subtree.
  Object* find(const Object* original) const {
    // Binary search, so it gives right answers only after sort(). The null half of the probe is
    // ignored by `before`. Null is never added as an original, so looking up null yields null.
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), Entry{original, nullptr}, before);
    return it != entries_.end() && it->first == original ? it->second : nullptr;
  }

 private:
  using Entry = std::pair<const Object*, Object*>;
  // std::less orders pointers to unrelated objects consistently, which the built-in < does not
  // promise.
  static bool before(const Entry& a, const Entry& b) { return std::less<const Object*>()(a.first, b.first); }
  std::vector<Entry> entries_;
};

// Records every declared field of a component, in declaration order, into `values` (emptied
// first; one list serves every component of a copy).
class CaptureVisitor final : public FieldVisitor {
 public:
  explicit CaptureVisitor(std::vector<Value>& list) : values(list) { values.clear(); }
  std::vector<Value>& values;
  void visit(const char*, bool& v) override { values.emplace_back(v); }
  void visit(const char*, int& v) override { values.emplace_back(v); }
  void visit(const char*, float& v) override { values.emplace_back(v); }
  void visit(const char*, std::string& v) override { values.emplace_back(v); }
  void visit(const char*, Vec2& v) override { values.emplace_back(v); }
  void visit(const char*, Color& v) override { values.emplace_back(v); }
  void visit(const char*, LinkAccess& link) override { values.emplace_back(LinkValue{link.target()}); }
  // The length goes in ahead of the elements so that the replay can resize before it visits them:
  // three int elements 4, 5, 6 become ListSize{3}, 4, 5, 6.
  void visit(const char*, ListAccess& list) override {
    values.emplace_back(ListSize{list.size()});
    for (std::size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
  }
  // A record leaves no marker of its own; its fields lie flat among the others, and the replay
  // relies on visiting them in the same order.
  void visit(const char*, StructAccess& record) override { record.visitFields(*this); }
};

// Replays captured values into a component of the same class, remapping links.
class ApplyVisitor final : public FieldVisitor {
 public:
  ApplyVisitor(const std::vector<Value>& values, const Remap& remap) : values_(values), remap_(remap) {}

  void visit(const char*, bool& v) override { take(v); }
  void visit(const char*, int& v) override { take(v); }
  void visit(const char*, float& v) override { take(v); }
  void visit(const char*, std::string& v) override { take(v); }
  void visit(const char*, Vec2& v) override { take(v); }
  void visit(const char*, Color& v) override { take(v); }
  void visit(const char*, LinkAccess& link) override {
    LinkValue value{nullptr};
    if (!take(value)) return;
    Object* target = value.target;
    // A target without an entry in the table is kept, so a link leaving the subtree leads to the
    // same object as the original's, and a null link stays null.
    if (Object* copy = remap_.find(target)) target = copy;
    link.assign(target);
  }
  void visit(const char*, ListAccess& list) override {
    ListSize size{0};
    if (!take(size)) return;
    list.resize(size.size);
    for (std::size_t i = 0; i < size.size; ++i) list.visitElement(i, *this);
  }
  void visit(const char*, StructAccess& record) override { record.visitFields(*this); }

 private:
  // Hands out the next value only if it holds exactly a T. A mismatch moves next_ to the end, so
  // each later call fails at the first check and the error is logged once per component. With five
  // values and a mismatch at index 2, fields 0 and 1 are already set and the rest stay untouched.
  template <class T>
  bool take(T& out) {
    if (next_ >= values_.size()) return false;
    if (const T* v = std::get_if<T>(&values_[next_])) {
      out = *v;
      ++next_;
      return true;
    }
    // Declarations that depend on state can differ between the two; stop rather than misassign.
    next_ = values_.size();
    logError("field layout changed while copying a component; the rest keeps its defaults");
    return false;
  }

  const std::vector<Value>& values_;
  const Remap& remap_;
  std::size_t next_ = 0;
};

struct PendingComponent {
  const Component* source;
  Component* copy;
};

// Adds one object, then its components, then recurses into its children, so siblings keep their
// order.
GameObject& copyStructure(const GameObject& original, GameObject& parent, Remap& remap,
                          std::vector<PendingComponent>& pending) {
  GameObject& copy = parent.createChild(original.name());
  copy.setTag(original.tag());
  copy.setLocalPosition(original.localPosition());
  copy.setLocalScale(original.localScale());
  copy.setLocalRotation(original.localRotation());
  copy.setSize(original.size());
  // Done while the copy has neither components nor children, so switching it off runs no hooks.
  if (!original.activeSelf()) copy.setActive(false);
  remap.add(&original, &copy);
  for (const auto& component : original.components()) {
    if (component->destroying()) continue;
    // Looked up by the dynamic class, since only the registry can create an instance of it.
    // Without a creator the component is logged and left out, and the rest of the copy goes on.
    const auto* entry = ComponentRegistry::find(std::type_index(typeid(*component)));
    if (!entry || !entry->create) {
      logError("cannot copy component ", component->typeName(), " of ", original.path(),
               ": its class is not registered");
      continue;
    }
    Component& added = copy.attachUnawoken(entry->create());
    added.setEnabled(component->enabled());
    remap.add(component.get(), &added);
    pending.push_back({component.get(), &added});
  }
  for (const auto& child : original.children()) {
    if (!child->destroying()) copyStructure(*child, copy, remap, pending);
  }
  return copy;
}

}  // namespace

GameObject& copyObjectTree(const GameObject& original, GameObject& parent) {
  Remap remap;
  std::vector<PendingComponent> pending;
  GameObject& copy = copyStructure(original, parent, remap, pending);
  // Must stand between the passes: the structure is complete here, and the links replayed below
  // search the sorted table.
  remap.sort();
  std::vector<Value> values;
  for (const PendingComponent& p : pending) {
    CaptureVisitor capture(values);
    // visitFields hands out mutable references because one declaration serves both reading and
    // writing; CaptureVisitor only copies from them.
    const_cast<Component*>(p.source)->visitFields(capture);
    ApplyVisitor apply(values, remap);
    p.copy->visitFields(apply);
  }
  return copy;
}

}  // namespace engine
