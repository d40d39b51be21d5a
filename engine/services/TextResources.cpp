/*
 * Finds a named resource under the root folders and reads it as text or JSON. loadJson builds on
 * load, and load on locate, which vets the name with safeName before it touches the disk; a
 * nullopt from one step is passed up by the next. Nothing is cached, so each call searches the
 * roots and reads the file again.
 */
#include "engine/services/TextResources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/JsonText.h"
#include "engine/services/LogText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& p) {
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined counts as no file, and
  // the search goes on.
  return fs::is_regular_file(p, ec);
}

bool isDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool looksLikeAssets(const fs::path& p) {
  return isDirectory(p) && (isDirectory(p / "data") || isDirectory(p / "scenes"));
}

}  // namespace

TextResources::TextResources() : TextResources(std::vector<fs::path>{defaultAssetsRoot()}) {}

TextResources::TextResources(std::vector<fs::path> roots) : roots_(std::move(roots)) {
  // An empty root would resolve names against the current directory.
  std::erase_if(roots_, [](const fs::path& root) { return root.empty(); });
}

bool TextResources::safeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  // Two dots are refused anywhere, not only as a whole segment, so "a..b" fails as well.
  if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos) {
    return false;
  }
  for (const char ch : name) {
    // Where char is signed, the bytes of a UTF-8 letter are negative and would fall under the 0x20
    // test without this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  }
  // "." segments are harmless but would let two names reach one file.
  return name != "." && !name.starts_with("./") && !name.ends_with("/.") &&
         name.find("/./") == std::string_view::npos;
}

std::optional<fs::path> TextResources::locate(std::string_view name) const {
  if (!safeName(name)) {
    logError("TextResources: refused resource name \"", logText(name), "\"");
    return std::nullopt;
  }
  const std::string plain(name);
  for (const fs::path& root : roots_) {
    for (const fs::path& dir : {root, root / "data"}) {
      // The bare name comes first, so "a.json" matches as written; a folder called "a" is passed
      // over and "a.json" is tried next.
      for (const char* extension : {"", ".json", ".txt"}) {
        fs::path candidate = dir / (plain + extension);
        if (isFile(candidate)) return candidate;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> TextResources::load(std::string_view name) const {
  const auto path = locate(name);
  if (!path) {
    // locate has already logged a refused name, so only a missing file is reported here.
    if (safeName(name)) logError("TextResources: no resource \"", logText(name), "\"");
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  // Read in large blocks into a string sized once: a character at a time costs a program's start
  // a tenth of a millisecond on the level table alone.
  std::string text;
  std::error_code ec;
  // The size only reserves memory; if it is unavailable, the loop below still reads to the end.
  if (const auto size = fs::file_size(*path, ec); !ec) text.reserve(static_cast<std::size_t>(size));
  std::array<char, 1 << 16> block;
  // The last read usually falls short and fails, yet gcount holds its bytes: 70,000 bytes arrive
  // as 65,536 and then 4,464.
  while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (!in.is_open() || in.bad()) {
    logError("TextResources: cannot read ", path->string());
    return std::nullopt;
  }
  return text;
}

std::optional<nlohmann::json> TextResources::loadJson(std::string_view name) const {
  const auto text = load(name);
  if (!text) return std::nullopt;
  JsonText::Parsed parsed = JsonText::parse(*text);
  if (!parsed.value) logError("TextResources: resource \"", logText(name), "\": ", parsed.error);
  return std::move(parsed.value);
}

fs::path TextResources::defaultAssetsRoot() {
  if (const char* env = std::getenv("PANQUETTE_ASSETS"); env != nullptr && *env != '\0') {
    return fs::path(env);
  }
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && looksLikeAssets(exe.parent_path() / "assets")) return exe.parent_path() / "assets";
  for (fs::path dir = fs::current_path(ec); !ec && !dir.empty(); dir = dir.parent_path()) {
    if (looksLikeAssets(dir / "assets")) return dir / "assets";
    // The filesystem root is its own parent, so the climb would never end without this stop.
    if (dir == dir.parent_path()) break;
  }
#ifdef PANQUETTE_SOURCE_DIR
  return fs::path(PANQUETTE_SOURCE_DIR) / "assets";
#else
  logError("TextResources: no assets folder found; set PANQUETTE_ASSETS");
  return {};
#endif
}

}  // namespace engine
