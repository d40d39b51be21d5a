#include "data/BakedLevelTable.h"

#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>

#include "data/LevelTableBake.h"
#include "engine/base/Log.h"

namespace {

// A file bigger than this is no baked table of ours (the shipped one is well under a megabyte).
constexpr std::uintmax_t kMaxBytes = 64u << 20;

}  // namespace

std::filesystem::path BakedLevelTable::besideProgram() {
  std::error_code ec;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return program.parent_path() / LevelTableBake::kFileName;
}

std::shared_ptr<const LevelTable> BakedLevelTable::load(const std::string& text) const {
  std::error_code ec;
  const std::uintmax_t size = file_.empty() ? 0 : std::filesystem::file_size(file_, ec);
  if (file_.empty() || ec) {
    engine::logDebug("GameData: no baked level table at ", file_.string(), "; reading the JSON");
    return nullptr;
  }
  // Read into a buffer left uninitialised: filling a string with zeros first costs as much as the
  // read itself.
  std::unique_ptr<char[]> buffer;
  std::string_view bytes;
  std::string why = "it is larger than any level table";
  if (size <= kMaxBytes) {
    buffer = std::make_unique_for_overwrite<char[]>(size);
    std::ifstream in(file_, std::ios::binary);
    if (in.read(buffer.get(), static_cast<std::streamsize>(size))) bytes = {buffer.get(), size};
    why = "it cannot be read";
  }
  auto baked = bytes.empty() ? std::nullopt : LevelTableBake::decode(bytes, why);
  if (!baked) {
    engine::logWarning("GameData: the baked level table ", file_.string(), " is damaged (", why,
                       "); reading the JSON");
    return nullptr;
  }
  if (baked->text != text) {
    engine::logDebug("GameData: the baked level table ", file_.string(),
                     " was baked from another text; reading the JSON");
    return nullptr;
  }
  engine::logDebug("GameData: the level table read from its bake ", file_.string());
  return std::make_shared<const LevelTable>(std::move(baked->parts.rootError),
                                            std::move(baked->parts.levels));
}
