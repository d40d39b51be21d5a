#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Field.h"

namespace engine {

// Reads a component's JSON into the fields it declares in visitFields. It runs twice per
// component: the values pass sets plain values, sizes lists and reports unknown fields and wrong
// JSON types; the links pass, once every object of the file exists, sets the links.
class JsonFieldReader final : public FieldVisitor {
 public:
  enum class Pass { Values, Links };
  // Reports a problem with the field at `fieldPath` ("Image.items[2]").
  using ErrorSink = std::function<void(const std::string& fieldPath, const std::string& problem)>;
  // Points the link at the path; returns the problem, or an empty string when it worked.
  using LinkSetter = std::function<std::string(const std::string& path, LinkAccess& link)>;

  // `json` is the component's object; `prefix` names it in errors (its class name). Members named
  // in `reserved` (which outlives the reader; null: none) are the loader's own and never count as
  // unknown fields.
  JsonFieldReader(Pass pass, const nlohmann::json& json, std::string prefix,
                  const std::set<std::string>* reserved, ErrorSink errors, LinkSetter links = {});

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
  struct Frame {
    Frame(const nlohmann::json* n, std::string p) : node(n), path(std::move(p)) {}
    const nlohmann::json* node;
    std::string path;
    std::size_t nextIndex = 0;
    // The members visited (values pass), for the unknown-field check.
    std::vector<const nlohmann::json*> found;
  };
  // The JSON value for the field being visited (null when absent). Its path for messages is made
  // only when one is needed (fieldPath()): most fields never need it, and a scene has thousands.
  const nlohmann::json* lookup(const char* name);
  std::string fieldPath() const;
  void reportUnknown(const Frame& frame, const std::set<std::string>* reserved);
  void wrongType(const char* expected, const nlohmann::json& got);
  void fail(const std::string& problem) { errors_(fieldPath(), problem); }
  bool readNumbers(const nlohmann::json& value, std::size_t minCount, std::size_t maxCount, float* out);

  Pass pass_;
  std::vector<Frame> stack_;
  const std::set<std::string>* reserved_;
  // The field lookup() last read: its name in an object, else its index in a list.
  const char* fieldName_ = nullptr;
  std::size_t fieldIndex_ = 0;
  bool mayHoldLinks_ = false;
  ErrorSink errors_;
  LinkSetter links_;
};

}  // namespace engine
