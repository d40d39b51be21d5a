#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Field.h"

namespace engine {

// A callable that is called but not owned: the caller's lambda outlives the reader, and a reader
// is made per component, where copying the lambda into a std::function would cost.
template <class Signature>
class CallbackRef;
template <class R, class... Args>
class CallbackRef<R(Args...)> {
 public:
  CallbackRef() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, CallbackRef>>>
  CallbackRef(F& f)  // NOLINT(google-explicit-constructor): passed as a plain lambda
      : target_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* target, Args... args) -> R {
          return (*static_cast<F*>(target))(std::forward<Args>(args)...);
        }) {}
  explicit operator bool() const { return call_ != nullptr; }
  R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

 private:
  void* target_ = nullptr;
  R (*call_)(void*, Args...) = nullptr;
};

// Reads a component's JSON into the fields it declares in visitFields. It runs twice per
// component: the values pass sets plain values, sizes lists and reports unknown fields and wrong
// JSON types; the links pass, once every object of the file exists, sets the links.
class JsonFieldReader final : public FieldVisitor {
 public:
  enum class Pass { Values, Links };

  // Reports a problem with the field at `fieldPath` ("Image.items[2]").
  using ErrorSink = CallbackRef<void(const std::string& fieldPath, const std::string& problem)>;
  // Points the link at the path; returns the problem, or an empty string when it worked.
  using LinkSetter = CallbackRef<std::string(const std::string& path, LinkAccess& link)>;

  // `json` is the component's object; `prefix` names it in errors (its class name). Members named
  // in `reserved` are the loader's own and never count as unknown fields. The prefix, the reserved
  // names and the callbacks outlive the reader.
  JsonFieldReader(Pass pass, const nlohmann::json& json, std::string_view prefix,
                  std::span<const std::string_view> reserved, ErrorSink errors, LinkSetter links = {});
  JsonFieldReader(const JsonFieldReader&) = delete;
  JsonFieldReader& operator=(const JsonFieldReader&) = delete;

  void visit(const char* name, bool& value) override;
  void visit(const char* name, int& value) override;
  void visit(const char* name, float& value) override;
  void visit(const char* name, std::string& value) override;
  void visit(const char* name, Vec2& value) override;
  void visit(const char* name, Color& value) override;
  void visit(const char* name, LinkAccess& link) override;
  void visit(const char* name, ListAccess& list) override;
  void visit(const char* name, StructAccess& record) override;

  // Reports the members of the top object that the declaration did not visit (values pass only).
  void reportUnknownFields();

  // After the values pass: whether the JSON gave a link, a list or a record, which the links pass
  // must visit. Without one, that pass would set nothing and can be skipped.
  bool mayHoldLinks() const { return mayHoldLinks_; }

 private:
  // A JSON value being read: the component's object, or a list or record inside it, named by the
  // member or index it sits at in the frame below (for messages only).
  struct Frame {
    const nlohmann::json* node;
    const char* name;  // null: at `index` of a list
    std::size_t index;
    std::size_t nextIndex = 0;
    std::size_t foundBegin;  // where this frame's share of found_ starts
    // A bit per member name (nameBit()): a field whose bit is clear is absent, known so without a
    // search. Most fields a class declares are not in its JSON.
    std::uint64_t names = 0;
  };
  static std::uint64_t nameBit(char first, char second);
  static std::uint64_t nameBits(const nlohmann::json& node);
  // The JSON value for the field being visited (null when absent). Its path for messages is made
  // only when one is needed (fieldPath()): most fields never need it, and a scene has thousands.
  const nlohmann::json* lookup(const char* name);
  std::string framePath(std::size_t depth) const;
  std::string fieldPath() const;
  void pushFrame(const nlohmann::json* node);
  void reportUnknown(std::span<const std::string_view> reserved);
  void wrongType(const char* expected, const nlohmann::json& got);
  void fail(const std::string& problem) { errors_(fieldPath(), problem); }
  bool readNumbers(const nlohmann::json& value, std::size_t minCount, std::size_t maxCount, float* out);

  Pass pass_;
  std::string_view prefix_;
  // A reader is made per object and component: its lists start in a buffer of its own rather than
  // on the heap (a deep or long record spills over to it).
  std::array<std::byte, 1024> buffer_;
  std::pmr::monotonic_buffer_resource arena_{buffer_.data(), buffer_.size()};
  std::pmr::vector<Frame> stack_{&arena_};
  // The members visited (values pass), for the unknown-field check; each frame's after the last's.
  std::pmr::vector<const nlohmann::json*> found_{&arena_};
  std::span<const std::string_view> reserved_;
  // The field lookup() last read: its name in an object, else its index in a list.
  const char* fieldName_ = nullptr;
  std::size_t fieldIndex_ = 0;
  bool mayHoldLinks_ = false;
  ErrorSink errors_;
  LinkSetter links_;
};

}  // namespace engine
