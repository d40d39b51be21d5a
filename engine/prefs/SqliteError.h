#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call: the library's message and its (extended) result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }
  // The primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...), without the extended bits.
  int primaryCode() const { return code_ & 0xff; }

 private:
  int code_;
};

}  // namespace engine
