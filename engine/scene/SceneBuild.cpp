/*
 * Builds a scene's objects under a hidden staging root, a step at a time, and moves them into the
 * world when all is well. step() first reads the file, then builds one top-level object per call,
 * then sets all links at once, which has to wait because a link may name an object later in the
 * file. Errors in objects are collected while building goes on, and a single one makes the build
 * fail and drops the staged tree. activate() works only once, on a build that ended without
 * errors.
 */
#include "engine/scene/SceneBuild.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/LinkPath.h"
#include "engine/scene/SceneFileRead.h"

namespace engine {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// The keys that buildObject() and its Transform read. A new one has to be added here too, or it is
// reported as unknown.
constexpr std::string_view kObjectMembers[] = {"name",     "active", "tag",        "position", "scale",
                                               "rotation", "size",   "components", "children"};
constexpr std::string_view kComponentReserved[] = {"type", "enabled"};

bool isObjectMember(std::string_view key) {
  return std::find(std::begin(kObjectMembers), std::end(kObjectMembers), key) != std::end(kObjectMembers);
}

// "components[2]": where a description sits in its list, for messages.
std::string memberName(const char* list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// An object's path, made at its first message and kept for the next ones (a hostile file may give
// an object many).
class PathForMessages {
 public:
  // The path is cached and an empty one means not made yet, so an instance must not outlive its
  // object or a change of the object's name or parents.
  explicit PathForMessages(const GameObject& object) : object_(object) {}
  const std::string& operator()() {
    if (path_.empty()) path_ = object_.path();
    return path_;
  }

 private:
  const GameObject& object_;
  std::string path_;
};

// The registered name of the class a link holds, when it is registered (else its C++ name).
std::string kindName(const LinkAccess& link) {
  // The link knows its class only by its C++ name, so the registry is searched for an entry whose
  // demangled name is the same. That scan is slow but runs only for an error message.
  const std::string kind = link.kind();
  for (const auto& name : ComponentRegistry::names()) {
    const auto* entry = ComponentRegistry::find(name);
    if (entry && kind == detail::demangledName(entry->type.name())) return name;
  }
  return kind;
}

std::string describe(const Object* object) {
  if (const auto* component = dynamic_cast<const Component*>(object)) {
    return std::string("a ") + component->typeName() + " component";
  }
  return "an object";
}

}  // namespace

// errors_ and sceneName_ are made from the member file_, because the parameter has been moved from
// by then; file_ must be declared before them.
SceneBuild::SceneBuild(World& world, std::filesystem::path file, SceneFileCache* cache)
    : world_(world),
      file_(std::move(file)),
      cache_(cache),
      errors_(file_.string()),
      sceneName_(file_.stem().string()),
      staging_(std::make_unique<GameObject>(world, "")) {}

SceneBuild::~SceneBuild() = default;

float SceneBuild::progress() const {
  if (phase_ == Phase::Read) return 0.0f;
  if (phase_ != Phase::Objects && phase_ != Phase::Links) return 1.0f;
  // Reading and linking count as one unit each beside the objects. With 8 objects of which 3 are
  // built this gives (1 + 3) / (8 + 2) = 0.4, and 0.9 while the links are due. Later phases report
  // 1, failure included.
  const float total = static_cast<float>(objects_->size() + 2);
  const float done = 1.0f + static_cast<float>(nextObject_);
  return done / total;
}

bool SceneBuild::step() {
  switch (phase_) {
    case Phase::Read:
      read();
      if (!errors_.empty()) phase_ = Phase::Failed;
      break;
    case Phase::Objects:
      if (nextObject_ < objects_->size()) {
        buildObject((*objects_)[nextObject_], *staging_, "objects", nextObject_);
        ++nextObject_;
      }
      // Tested after the increment, so the call that builds the last object also moves on to the
      // links.
      if (nextObject_ >= objects_->size()) phase_ = Phase::Links;
      break;
    case Phase::Links:
      resolveLinks();
      phase_ = errors_.empty() ? Phase::Built : Phase::Failed;
      break;
    default:
      break;
  }
  // The pending entries point at components in the staged tree, so they are cleared before the
  // tree is destroyed.
  if (phase_ == Phase::Failed) {
    pending_.clear();
    staging_.reset();
  }
  return finished();
}

void SceneBuild::read() {
  std::shared_ptr<const SceneFileCache::Entry> entry = cache_ ? cache_->find(file_) : nullptr;
  if (entry) {
    sceneName_ = entry->sceneName;
  } else {
    auto read = SceneFileRead::read(file_, errors_, sceneName_);
    if (!read) return;
    if (cache_) cache_->store(file_, read);
    entry = std::move(read);
  }
  // This pointer aims at the list but shares ownership of the whole entry, so the descriptions
  // stay alive even if the cache lets go of it. The pointers in pending_ depend on that.
  objects_ = std::shared_ptr<const std::vector<json>>(entry, &entry->objects);
  phase_ = objects_->empty() ? Phase::Links : Phase::Objects;
}

// Adds one object and, by recursion, its children below `parent`. A description that is no object
// or has no usable name is reported and skipped with everything in it, while its siblings are
// still built, so one run can report many errors.
void SceneBuild::buildObject(const json& desc, GameObject& parent, const char* list, std::size_t index) {
  // The paths and member names below are made only for a message: a scene has thousands of objects.
  auto at = [&] {
    std::string path = parent.path();
    return path.empty() ? std::string("/") : path;
  };
  if (!desc.is_object()) {
    errors_.add(at(), memberName(list, index), std::string("expected an object, got ") + desc.type_name());
    return;
  }
  auto nameIt = desc.find("name"sv);
  // A '/' is refused because resolveLinkPath() splits paths there, so no link could name such an
  // object.
  if (nameIt == desc.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty() ||
      nameIt->get_ref<const std::string&>().find('/') != std::string::npos) {
    errors_.add(at(), memberName(list, index) + ".name", "expected a non-empty name without '/'");
    return;
  }
  GameObject& object = parent.createChild(nameIt->get<std::string>());
  // The staged tree holds the file's objects under a nameless root, so an object's path is the
  // one its messages give ("/Counter/Plate").
  PathForMessages where(object);
  for (const auto& [key, value] : desc.get_ref<const json::object_t&>()) {
    if (!isObjectMember(key)) errors_.add(where(), key, "unknown member of an object");
  }

  // The object members are read with the same reader as component fields.
  struct Transform {
    // The braces after the struct fill these members by position. Three of them are Vec2, so a
    // swapped pair would still compile.
    bool active;
    std::string tag;
    Vec2 position, scale, size;
    float rotation;
    void visitFields(FieldVisitor& v) {
      v("active", active);
      v("tag", tag);
      v("position", position);
      v("scale", scale);
      v("rotation", rotation);
      v("size", size);
    }
  } t{object.activeSelf(), object.tag(),  object.localPosition(),
      object.localScale(), object.size(), object.localRotation()};
  auto transformError = [&](const std::string& f, const std::string& problem) {
    // The reader writes ".position" for a top-level member.
    errors_.add(where(), f.substr(1), problem);
  };
  // reportUnknownFields() is not called on this reader: name, components and children are not
  // visited through it and would be reported, and the loop over the keys has already made that
  // check.
  JsonFieldReader reader(JsonFieldReader::Pass::Values, desc, "", {}, transformError);
  t.visitFields(reader);
  object.setTag(std::move(t.tag));
  object.setLocalPosition(t.position);
  object.setLocalScale(t.scale);
  object.setLocalRotation(t.rotation);
  object.setSize(t.size);
  if (!t.active) object.setActive(false);

  if (auto components = desc.find("components"sv); components != desc.end()) {
    if (!components->is_array()) {
      errors_.add(where(), "components", std::string("expected a list, got ") + components->type_name());
    } else {
      for (std::size_t i = 0; i < components->size(); ++i) addComponent((*components)[i], object, i);
    }
  }
  if (auto children = desc.find("children"sv); children != desc.end()) {
    if (!children->is_array()) {
      errors_.add(where(), "children", std::string("expected a list, got ") + children->type_name());
    } else {
      for (std::size_t i = 0; i < children->size(); ++i) buildObject((*children)[i], object, "children", i);
    }
  }
}

void SceneBuild::addComponent(const json& desc, GameObject& object, std::size_t index) {
  PathForMessages where(object);
  if (!desc.is_object()) {
    errors_.add(where(), memberName("components", index),
                std::string("expected an object, got ") + desc.type_name());
    return;
  }
  auto type = desc.find("type"sv);
  if (type == desc.end() || !type->is_string()) {
    errors_.add(where(), memberName("components", index) + ".type", "expected the component's class name");
    return;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  const ComponentRegistry::Entry* entry = ComponentRegistry::find(typeName);
  if (!entry) {
    errors_.add(where(), memberName("components", index) + ".type",
                "unknown component type \"" + typeName + "\"");
    return;
  }
  // A class without a create function can still be registered for links, where "#Class" also
  // matches its subclasses.
  if (!entry->create) {
    errors_.add(where(), memberName("components", index) + ".type",
                "component type \"" + typeName + "\" is abstract");
    return;
  }
  std::unique_ptr<Component> created = entry->create();
  // Applied before the component is attached. A wrong type here is only reported, so the fields
  // below are still read and their errors found as well.
  if (auto enabled = desc.find("enabled"sv); enabled != desc.end()) {
    if (enabled->is_boolean()) {
      created->setEnabled(enabled->get<bool>());
    } else {
      errors_.add(where(), typeName + ".enabled",
                  std::string("expected true or false, got ") + enabled->type_name());
    }
  }
  // The entry made the component, so its order is the one for the component's own class.
  Component& component = object.attachUnawoken(std::move(created), entry->executionOrder);
  auto fieldError = [&](const std::string& f, const std::string& problem) {
    errors_.add(where(), f, problem);
  };
  JsonFieldReader reader(JsonFieldReader::Pass::Values, desc, typeName, kComponentReserved, fieldError);
  component.visitFields(reader);
  reader.reportUnknownFields();
  // Stores addresses, not copies: `typeName` refers to the string inside `desc`, and `desc`
  // belongs to the list that objects_ keeps alive until the links are set.
  if (reader.mayHoldLinks()) pending_.push_back({&component, &desc, &typeName});
}

void SceneBuild::resolveLinks() {
  ChildIndex index;  // the staged tree does not change while links are set
  for (const PendingComponent& p : pending_) {
    GameObject& holder = p.component->gameObject();
    PathForMessages where(holder);
    auto fieldError = [&](const std::string& f, const std::string& problem) {
      errors_.add(where(), f, problem);
    };
    // Failure has three messages: the path names nothing (the resolver's own text), the object it
    // names lacks the wanted component, or it names a component of another kind.
    auto setLink = [&](const std::string& path, LinkAccess& link) -> std::string {
      const LinkTarget target = resolveLinkPath(path, holder, *staging_, &index);
      if (!target.object) return target.error;
      if (link.assign(target.object)) return {};
      if (dynamic_cast<GameObject*>(target.object)) {
        return "link \"" + path + "\": " + static_cast<GameObject*>(target.object)->path() + " has no " +
               kindName(link) + " component";
      }
      return "link \"" + path + "\" names " + describe(target.object) + ", not a " + kindName(link);
    };
    JsonFieldReader reader(JsonFieldReader::Pass::Links, *p.fields, *p.typeName, kComponentReserved,
                           fieldError, setLink);
    p.component->visitFields(reader);
  }
  pending_.clear();
}

SceneLoadResult SceneBuild::activate(GameObject* parent) {
  SceneLoadResult result;
  result.sceneName = sceneName_;
  // A second call also ends here, as the phase is Activated by then; with no errors recorded, the
  // general message is given.
  if (phase_ != Phase::Built) {
    result.errors = errors_.lines();
    if (result.errors.empty())
      result.errors.push_back(file_.string() + ": the scene is not ready to activate");
    return result;
  }
  // Set before any object wakes, so a call made from within an awake() cannot activate the scene
  // again.
  phase_ = Phase::Activated;
  GameObject& target = parent ? *parent : world_.sceneRoot();
  // Every object is in place before the first one wakes, so awake() can find the others.
  while (staging_->childCount() > 0) {
    // Moving a child away brings the next one to position 0, so the objects keep the file's order
    // and the loop ends when none is left.
    GameObject* top = staging_->child(0);
    result.objects.emplace_back(top);
    top->setParent(&target, false);
  }
  for (const auto& top : result.objects) {
    // Waking one object may destroy another further on in the list, so each handle is asked again
    // for a live object.
    if (GameObject* live = top.get()) world_.awaken(*live);
  }
  staging_.reset();
  return result;
}

}  // namespace engine
