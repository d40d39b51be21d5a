/*
 * Holds one text with the table parsed from it, behind a mutex. find answers only for an identical
 * text, and store replaces the previous pair, so one text is remembered at a time.
 */
#include "data/LevelTableCache.h"

#include <utility>

LevelTableCache::LevelTableCache() : store_(std::make_shared<Store>()) {}

std::shared_ptr<const nlohmann::json> LevelTableCache::find(const std::string& text) const {
  std::lock_guard lock(store_->mutex);
  // Comparing the texts costs far less than parsing one.
  if (!store_->table || store_->text != text) return nullptr;
  return store_->table;
}

void LevelTableCache::store(std::string text, std::shared_ptr<const nlohmann::json> table) {
  std::lock_guard lock(store_->mutex);
  store_->text = std::move(text);
  store_->table = std::move(table);
}
