/*
 * Turns live objects into JSON by letting each component walk its own declared fields through a
 * visitor. Scalars go straight into the container being filled, while lists and records are built
 * on a stack and attached to their parent once complete. The object dump wraps those fields with
 * name, transform and flags, and can recurse through the children.
 */
#include "engine/core/StateDump.h"

#include <vector>

namespace engine {
namespace {

using nlohmann::json;

class DumpVisitor final : public FieldVisitor {
 public:
  json out = json::object();

  void visit(const char* name, bool& v) override { put(name, v); }
  void visit(const char* name, int& v) override { put(name, v); }
  void visit(const char* name, float& v) override { put(name, v); }
  void visit(const char* name, std::string& v) override { put(name, v); }
  void visit(const char* name, Vec2& v) override { put(name, json::array({v.x, v.y})); }
  void visit(const char* name, Color& v) override { put(name, json::array({v.r, v.g, v.b, v.a})); }
  void visit(const char* name, LinkAccess& link) override {
    const Object* target = link.target();
    put(name, target ? json(linkPath(target)) : json(nullptr));
  }
  // Elements visited while the array is on top of the stack land in it, including nested lists and
  // records.
  void visit(const char* name, ListAccess& list) override {
    stack_.push_back(json::array());
    for (std::size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
    json array = std::move(stack_.back());
    // Popped before put, so the finished array goes into the enclosing container under its own
    // name.
    stack_.pop_back();
    put(name, std::move(array));
  }
  void visit(const char* name, StructAccess& record) override {
    stack_.push_back(json::object());
    record.visitFields(*this);
    json object = std::move(stack_.back());
    stack_.pop_back();
    put(name, std::move(object));
  }

 private:
  // An empty stack means the component's top level. Inside an array the name is dropped and order
  // alone identifies the value; in an object a repeated name overwrites the earlier value.
  void put(const char* name, json value) {
    json& target = stack_.empty() ? out : stack_.back();
    if (target.is_array()) {
      target.push_back(std::move(value));
    } else {
      target[name] = std::move(value);
    }
  }
  std::vector<json> stack_;
};

}  // namespace

// A null target, or one that is neither object nor component, gives an empty string.
std::string linkPath(const Object* target) {
  if (const auto* object = dynamic_cast<const GameObject*>(target)) return object->path();
  if (const auto* component = dynamic_cast<const Component*>(target)) {
    return component->gameObject().path() + "#" + component->typeName();
  }
  return {};
}

json dumpFields(Component& component) {
  DumpVisitor visitor;
  component.visitFields(visitor);
  return visitor.out;
}

json dumpObject(const GameObject& object, bool recursive) {
  json out;
  out["name"] = object.name();
  out["path"] = object.path();
  out["active"] = object.activeSelf();
  out["activeInHierarchy"] = object.activeInHierarchy();
  if (!object.tag().empty()) out["tag"] = object.tag();
  out["position"] = json::array({object.localPosition().x, object.localPosition().y});
  out["scale"] = json::array({object.localScale().x, object.localScale().y});
  out["rotation"] = object.localRotation();
  out["size"] = json::array({object.size().x, object.size().y});
  json components = json::array();
  for (const auto& c : object.components()) {
    // Destroyed components stay in the list until the end-of-frame sweep, so they are filtered
    // here.
    if (c->destroying()) continue;
    json entry = dumpFields(*c);
    // Written after the fields, so a declared field called "type" or "enabled" is replaced.
    entry["type"] = c->typeName();
    entry["enabled"] = c->enabled();
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  if (recursive) {
    json children = json::array();
    for (const auto& child : object.children()) {
      if (!child->destroying()) children.push_back(dumpObject(*child, true));
    }
    out["children"] = std::move(children);
  }
  return out;
}

}  // namespace engine
