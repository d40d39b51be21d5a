/*
 * Chooses a regular and a bold font file, looking in the game's own fonts folder before the system
 * folders. Files are filtered by extension and then by words in their names; the fonts are not
 * opened. A folder that is missing or cannot be listed counts as one without fonts, and the search
 * goes on.
 */
#include "engine/render/FontLocator.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
  // tolower is undefined for negative values, so the bytes pass through unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool contains(const std::string& haystack, const char* needle) {
  return haystack.find(needle) != std::string::npos;
}

bool isFontFile(const fs::path& file) {
  const std::string ext = lower(file.extension().string());
  std::error_code ec;
  return (ext == ".ttf" || ext == ".otf") && fs::is_regular_file(file, ec);
}

// Upright faces only: an italic face is neither the regular nor the bold one.
std::optional<FontFiles> pick(std::vector<fs::path> files) {
  // Directory order is unspecified; sorting makes the first match the same on every machine.
  std::sort(files.begin(), files.end());
  FontFiles found;
  for (const auto& file : files) {
    const std::string name = lower(file.stem().string());
    if (contains(name, "italic") || contains(name, "oblique")) continue;
    const bool bold = contains(name, "bold");
    if (bold && found.bold.empty()) found.bold = file;
    if (!bold && found.regular.empty() && !contains(name, "light") && !contains(name, "condensed") &&
        !contains(name, "mono")) {
      found.regular = file;
    }
  }
  // With bold faces alone, the first one becomes the regular face and bold stays empty, so a
  // result always has a regular file.
  if (found.regular.empty()) std::swap(found.regular, found.bold);
  if (found.regular.empty()) return std::nullopt;
  return found;
}

std::vector<fs::path> fontsIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code overloads report a failure through ec instead of throwing, and the loop then
  // ends with the files found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isFontFile(it->path())) files.push_back(it->path());
  }
  return files;
}

}  // namespace

std::vector<fs::path> FontLocator::defaultSystemFolders() {
  return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"};
}

std::optional<FontFiles> FontLocator::find(const fs::path& assetsRoot) {
  return find(assetsRoot, defaultSystemFolders());
}

std::optional<FontFiles> FontLocator::find(const fs::path& assetsRoot,
                                           const std::vector<fs::path>& systemFolders) {
  // An empty root would turn the path into a plain "fonts", relative to the working directory.
  if (!assetsRoot.empty()) {
    if (auto shipped = pick(fontsIn(assetsRoot / "fonts"))) return shipped;
  }
  for (const auto& folder : systemFolders) {
    // From a system folder take DejaVu Sans only, so the look does not depend on what else is there.
    FontFiles dejavu{folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf"};
    // The regular face is required and the bold one optional: a folder that holds just the bold
    // file is passed over.
    if (!isFontFile(dejavu.regular)) continue;
    if (!isFontFile(dejavu.bold)) dejavu.bold.clear();
    return dejavu;
  }
  return std::nullopt;
}

}  // namespace engine
