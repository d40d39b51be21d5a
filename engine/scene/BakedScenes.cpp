/*
 * Serves scene entries out of one bake file, returning null wherever the caller has to read the
 * JSON instead. The first lookup opens the file and fills the index. A lookup that finds its name
 * then reads one span, checks the source names, compares the source texts with the files on disk,
 * and only then decodes the objects. One lock covers the whole lookup, since the stream, the state
 * and the index are shared.
 */
#include "engine/scene/BakedScenes.h"

#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/SceneBake.h"
#include "engine/scene/SceneNames.h"

namespace engine {
namespace {

// An index bigger than this is no index of ours (the shipped one is well under a kilobyte).
constexpr std::uint64_t kMaxIndexBytes = 1u << 20;

// A source a bake may name: the scene file itself or a template file beside it, so a damaged or
// forged bake can make the game read nothing else.
bool allowedSource(std::string_view name, const std::string& sceneFile, bool first) {
  if (first) return name == sceneFile;
  constexpr std::string_view kFolder = "templates/";
  constexpr std::string_view kExtension = ".json";
  // The two parts alone make 15 characters, so `templates/.json` is refused for its empty name,
  // and the compares stay in range.
  if (name.size() <= kFolder.size() + kExtension.size() || name.compare(0, kFolder.size(), kFolder) != 0 ||
      name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
    return false;
  }
  return isPlainSceneName(name.substr(kFolder.size(), name.size() - kFolder.size() - kExtension.size()));
}

}  // namespace

bool BakedScenes::read(std::uint64_t offset, std::uint64_t size, Bytes& out) {
  // Not zeroed first: every byte is read over.
  out.data = std::make_unique_for_overwrite<char[]>(size);
  // A failed read leaves error bits that would make the seek fail as well, so one bad entry would
  // block the rest.
  in_.clear();
  if (!in_.seekg(static_cast<std::streamoff>(offset)) ||
      !in_.read(out.data.get(), static_cast<std::streamsize>(size))) {
    return false;
  }
  // The view points into the heap buffer, so it stays valid when `out` is moved, and it is set
  // only after a full read.
  out.view = std::string_view(out.data.get(), size);
  return true;
}

bool BakedScenes::open() {
  if (state_ != State::Unread) return state_ == State::Open;
  // Set before the first check, so that each early return below settles the answer for later
  // calls.
  state_ = State::Unusable;
  std::error_code ec;
  const std::uint64_t size = file_.empty() ? 0 : std::filesystem::file_size(file_, ec);
  if (file_.empty() || ec) {
    logDebug("scenes: no baked scenes at ", file_.string(), "; reading the JSON");
    return false;
  }
  in_.open(file_, std::ios::binary);
  std::string why = "it cannot be read";
  std::optional<std::uint64_t> indexSize;
  Bytes header;
  if (in_ && read(0, std::min<std::uint64_t>(size, SceneBake::kHeaderSize), header)) {
    indexSize = SceneBake::decodeHeader(header.view, why);
  }
  // The cap is tested first, so adding 8 cannot overflow; the sum is what the index read below
  // fetches.
  if (indexSize && (*indexSize > kMaxIndexBytes || *indexSize + 8 > size - SceneBake::kHeaderSize)) {
    why = "its index runs past its end";
    indexSize.reset();
  }
  std::optional<std::vector<SceneBake::Slot>> slots;
  Bytes index;
  if (indexSize && read(SceneBake::kHeaderSize, *indexSize + 8, index)) {
    slots = SceneBake::decodeIndex(index.view, size, why);
  }
  if (!slots) {
    logWarning("scenes: the baked scenes ", file_.string(), " are damaged (", why, "); reading the JSON");
    in_.close();
    return false;
  }
  for (const SceneBake::Slot& slot : *slots) index_[slot.fileName] = {slot.offset, slot.size};
  state_ = State::Open;
  return true;
}

std::shared_ptr<SceneFileCache::Entry> BakedScenes::load(const std::filesystem::path& scene) {
  std::lock_guard lock(mutex_);
  if (!open()) return nullptr;
  const std::string name = scene.filename().string();
  const auto slot = index_.find(name);
  if (slot == index_.end()) {
    logDebug("scenes: ", name, " is not among the baked scenes; reading the JSON");
    return nullptr;
  }
  // Kept as the reason when read() itself fails, before viewEntry() is given `why`.
  std::string why = "it cannot be read";
  std::optional<SceneBake::EntryView> baked;
  Bytes bytes;
  if (read(slot->second.offset, slot->second.size, bytes)) baked = SceneBake::viewEntry(bytes.view, why);
  bool sound = baked && !baked->sources.empty();
  if (baked && baked->sources.empty()) why = "it names no scene file";
  // Sources are checked in order and the first bad one ends the loop; the one at index 0 has to be
  // the scene file itself.
  for (std::size_t i = 0; sound && i < baked->sources.size(); ++i) {
    sound = allowedSource(baked->sources[i].first, name, i == 0);
    if (!sound) why = "it names a file outside the scenes folder";
  }
  auto entry = std::make_shared<SceneFileCache::Entry>();
  if (sound) {
    // The files are read and compared before anything is decoded; the texts read are kept.
    const std::filesystem::path folder = scene.parent_path();
    for (const auto& [source, text] : baked->sources) {
      std::filesystem::path path = folder / source;
      auto now = SceneFileCache::readText(path);
      // A differing text is not treated as damage: the index keeps the entry, so a later load
      // compares again.
      if (!now || *now != text) {
        logDebug("scenes: ", path.string(), " is not the text ", name, " was baked from; reading the JSON");
        return nullptr;
      }
      entry->sources.emplace_back(std::move(path), std::move(*now));
    }
    auto objects = SceneBake::decodeObjects(baked->objects, why);
    sound = objects.has_value();
    if (sound) entry->objects = std::move(*objects);
  }
  if (!sound) {
    logWarning("scenes: the baked entry of ", scene.string(), " in ", file_.string(), " is damaged (", why,
               "); reading the JSON");
    // Later loads of this name end at the index lookup above, with a debug line.
    index_.erase(slot);  // said once; the JSON's read is kept by the caller
    return nullptr;
  }
  entry->sceneName = baked->sceneName;
  logDebug("scenes: ", name, " read from its bake ", file_.string());
  return entry;
}

}  // namespace engine
