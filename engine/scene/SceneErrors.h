#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Collects the errors of one scene build, each as "<file>: <object path>: <field>: <problem>".
class SceneErrors {
 public:
  // Beyond this many, further errors are counted but not kept, so a broken file cannot flood the log.
  static constexpr std::size_t kMaxKept = 50;

  explicit SceneErrors(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }

  // `objectPath` and `field` may be empty when the problem concerns the whole file.
  void add(const std::string& objectPath, const std::string& field, const std::string& problem) {
    ++count_;
    if (lines_.size() >= kMaxKept) return;
    std::string line = file_ + ": ";
    if (!objectPath.empty()) line += objectPath + ": ";
    if (!field.empty()) line += field + ": ";
    line += problem;
    lines_.push_back(std::move(line));
  }

  bool empty() const { return count_ == 0; }
  std::size_t count() const { return count_; }
  // The kept lines, plus a last line saying how many were dropped.
  std::vector<std::string> lines() const {
    std::vector<std::string> out = lines_;
    if (count_ > lines_.size()) {
      out.push_back(file_ + ": " + std::to_string(count_ - lines_.size()) + " more errors");
    }
    return out;
  }

 private:
  std::string file_;
  std::vector<std::string> lines_;
  std::size_t count_ = 0;
};

}  // namespace engine
