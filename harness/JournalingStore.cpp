/*
 * Wraps another preference store and reports its changes as JSON lines on a file descriptor. Reads
 * go straight to the inner store and send nothing. Every setter and delete passes through one
 * function that announces the change, applies it and then confirms it, unless a batch is open, in
 * which case the outermost batch confirms for all of them.
 */
#include "harness/JournalingStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace harness {

JournalingStore::JournalingStore(std::unique_ptr<engine::PreferenceStore> inner, int fd)
    : inner_(std::move(inner)), fd_(fd) {}

int JournalingStore::getInt(const std::string& key, int defaultValue) const {
  return inner_->getInt(key, defaultValue);
}
float JournalingStore::getFloat(const std::string& key, float defaultValue) const {
  return inner_->getFloat(key, defaultValue);
}
std::string JournalingStore::getString(const std::string& key, const std::string& defaultValue) const {
  return inner_->getString(key, defaultValue);
}
bool JournalingStore::hasKey(const std::string& key) const { return inner_->hasKey(key); }
nlohmann::json JournalingStore::toJson() const { return inner_->toJson(); }

void JournalingStore::setInt(const std::string& key, int value) {
  change({{"op", "set"}, {"key", key}, {"int", value}}, [&] { inner_->setInt(key, value); });
}
void JournalingStore::setFloat(const std::string& key, float value) {
  change({{"op", "set"}, {"key", key}, {"float", value}}, [&] { inner_->setFloat(key, value); });
}
void JournalingStore::setString(const std::string& key, const std::string& value) {
  change({{"op", "set"}, {"key", key}, {"string", value}}, [&] { inner_->setString(key, value); });
}
void JournalingStore::deleteKey(const std::string& key) {
  change({{"op", "delete"}, {"key", key}}, [&] { inner_->deleteKey(key); });
}
void JournalingStore::deleteAll() {
  change({{"op", "delete all"}}, [&] { inner_->deleteAll(); });
}

// The line must go out before the change is applied: a kill between the two then leaves a change
// the reader already knows about, not an unexplained one.
void JournalingStore::change(nlohmann::json line, const std::function<void()>& apply) {
  send(line);
  apply();
  // Inside a batch the change lands with the batch.
  if (depth_ == 0) send({{"op", "done"}});
}

void JournalingStore::batch(const std::function<void()>& writes) {
  if (depth_ == 0) send({{"op", "begin"}});
  ++depth_;
  try {
    // Setters called on this store by `writes` see a depth above 0, so one batch with two sets
    // sends begin, set, set, done.
    inner_->batch(writes);
  } catch (...) {
    // A nested batch that throws sends nothing itself; only the outermost one reports, and the
    // exception travels on to the caller.
    if (--depth_ == 0) send({{"op", "rolled back"}});
    throw;
  }
  if (--depth_ == 0) send({{"op", "done"}});
}

void JournalingStore::send(const nlohmann::json& line) const {
  // One write per line, well under PIPE_BUF for the game's keys, so lines never interleave.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::size_t sent = 0;
  // write may take only part of the text or be interrupted by a signal, so the loop goes on from
  // the first unsent byte.
  while (sent < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    // The reader is gone: nobody is left to check this run.
    if (n <= 0) std::_Exit(3);
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace harness
