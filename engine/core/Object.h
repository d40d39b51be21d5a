#pragma once

#include <memory>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object is freed.
struct LifeToken {
  Object* target = nullptr;
};

// Base of everything a Ref<T> can observe (game objects and components).
class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
  virtual ~Object() { token_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
