#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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

  // Each piece of a line is cut to this many bytes (in the middle), so names and paths from a
  // hostile file keep the lines readable and their total size small.
  static constexpr std::size_t kMaxPiece = 300;

  // `objectPath` and `field` may be empty when the problem concerns the whole file.
  void add(const std::string& objectPath, const std::string& field, const std::string& problem) {
    ++count_;
    if (lines_.size() >= kMaxKept) return;
    std::string line = file_ + ": ";
    if (!objectPath.empty()) line += clip(objectPath) + ": ";
    if (!field.empty()) line += clip(field) + ": ";
    line += clip(problem);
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
  // Control characters escaped (a name holding a line break must not forge a log line), and the
  // middle of a long text replaced by "...".
  static std::string clip(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    auto append = [&](std::string_view part) {
      for (const char ch : part) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 0xf];
        } else {
          out += ch;
        }
      }
    };
    if (text.size() <= kMaxPiece) {
      append(text);
    } else {
      // Cut between UTF-8 sequences, not inside one.
      auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
      std::size_t head = kMaxPiece / 2;
      while (head > 0 && continuation(head)) --head;
      std::size_t tail = text.size() - kMaxPiece / 2;
      while (tail < text.size() && continuation(tail)) ++tail;
      append(text.substr(0, head));
      out += "...";
      append(text.substr(tail));
    }
    return out;
  }

  std::string file_;
  std::vector<std::string> lines_;
  std::size_t count_ = 0;
};

}  // namespace engine
