#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/LevelTable.h"

// Where the economy finds the build's baked level table (LevelTableBake), a world service: a world
// without it reads the JSON. The baked table stands in for the JSON's read only when it was baked
// from the very text the economy loaded; otherwise the JSON is read, with a line saying why.
class BakedLevelTable {
 public:
  explicit BakedLevelTable(std::filesystem::path file) : file_(std::move(file)) {}

  // The build's file: beside the running program, where the build writes it.
  static std::filesystem::path besideProgram();

  // The table baked from `text`; null when the file is missing (a debug line), of another text (a
  // debug line) or damaged (a warning).
  std::shared_ptr<const LevelTable> load(const std::string& text) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};
