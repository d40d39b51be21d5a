#pragma once

#include <memory>
#include <mutex>
#include <string>

// What a data file's text was read into, kept with the text, so the games of one process (a bot
// playing many jobs makes a game per job) read the file once. A later load uses it only while the
// file still reads the same, so an edited file is read afresh and the text stays the only source.
// Copies share one store; reads and stores may come from any thread.
template <typename T>
class ParsedTextCache {
 public:
  ParsedTextCache() : store_(std::make_shared<Store>()) {}

  // What `text` was read into, when it is the text last stored; null otherwise.
  std::shared_ptr<const T> find(const std::string& text) const {
    std::lock_guard lock(store_->mutex);
    // Comparing the texts costs far less than reading one.
    if (!store_->value || store_->text != text) return nullptr;
    return store_->value;
  }
  void store(std::string text, std::shared_ptr<const T> value) {
    std::lock_guard lock(store_->mutex);
    store_->text = std::move(text);
    store_->value = std::move(value);
  }

 private:
  struct Store {
    std::mutex mutex;
    std::string text;
    std::shared_ptr<const T> value;
  };
  std::shared_ptr<Store> store_;
};
