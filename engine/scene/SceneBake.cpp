/*
 * Turns scenes into one binary string and back. Writer and Reader mirror each other tag by tag, so
 * a change to one needs the same change in the other. encode() writes header, index and entries;
 * on the way back decodeHeader() gives the index's size, decodeIndex() the slots, and
 * decodeEntry() the scene at a slot. bakeFolder() joins both halves: it reads the folder, encodes
 * it, and hands the bytes out only after decoding them and comparing the result with the scenes.
 */
#include "engine/scene/SceneBake.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/base/BakeBytes.h"
#include "engine/scene/SceneErrors.h"
#include "engine/scene/SceneFileRead.h"
#include "engine/scene/SceneNames.h"
#include "engine/services/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::string_view kMagic = "PQSCENES";
constexpr std::uint32_t kVersion = 1;

// These numbers are written into the file, so reordering them or adding one in the middle changes
// what existing bakes mean.
enum Tag : std::uint8_t { kNull, kFalse, kTrue, kInteger, kUnsigned, kFloat, kString, kArray, kObject };

class Writer : public ByteWriter {
 public:
  // Writes seven bits per byte, lowest first, with the high bit set on each byte but the last. For
  // 300 the first byte is 0x2C | 0x80 = 0xAC (the cast drops the higher bits), then 300 >> 7 = 2
  // ends the loop: AC 02.
  void varint(std::uint64_t value) {
    while (value >= 0x80) {
      out_.push_back(static_cast<char>(value | 0x80));
      value >>= 7;
    }
    out_.push_back(static_cast<char>(value));
  }
  void bytes(std::string_view s) {
    varint(s.size());
    out_.append(s);
  }
  // Appends the tag and then the payload, calling itself for nested values. On false the bytes
  // written so far stay in the buffer, so the caller has to drop the whole output, as
  // encodeObjects() does.
  bool value(const json& v) {
    switch (v.type()) {
      case json::value_t::null:
        out_.push_back(kNull);
        return true;
      case json::value_t::boolean:
        out_.push_back(v.get<bool>() ? kTrue : kFalse);
        return true;
      case json::value_t::number_integer: {
        const auto i = v.get<std::int64_t>();
        out_.push_back(kInteger);
        // Zigzag puts the sign in the lowest bit so that small negative numbers stay short: -1
        // becomes 1, 1 becomes 2, -2 becomes 3. `i >> 63` is all ones for a negative number and
        // zero otherwise.
        varint((static_cast<std::uint64_t>(i) << 1) ^ static_cast<std::uint64_t>(i >> 63));
        return true;
      }
      case json::value_t::number_unsigned:
        out_.push_back(kUnsigned);
        varint(v.get<std::uint64_t>());
        return true;
      case json::value_t::number_float:
        out_.push_back(kFloat);
        number(v.get<double>());
        return true;
      case json::value_t::string:
        out_.push_back(kString);
        bytes(v.get_ref<const std::string&>());
        return true;
      case json::value_t::array: {
        const auto& elements = v.get_ref<const json::array_t&>();
        out_.push_back(kArray);
        varint(elements.size());
        for (const json& element : elements) {
          if (!value(element)) return false;
        }
        return true;
      }
      case json::value_t::object: {
        const auto& members = v.get_ref<const json::object_t&>();
        out_.push_back(kObject);
        varint(members.size());
        for (const auto& [key, member] : members) {
          bytes(key);
          if (!value(member)) return false;
        }
        return true;
      }
      // Binary and discarded values end up here, and one of them anywhere inside a scene fails its
      // whole encoding.
      default:
        return false;
    }
  }
};

// Reads what Writer wrote. Every read is checked against the bytes left, a count before anything is
// reserved for it (each element takes at least a byte, each member two), and containers nest at
// most as deep as a JSON text may. Only the form Writer gives is taken (shortest varints, members
// in the map's order, finite floats), so what reads back bakes to the same bytes.
class Reader : public ByteReader {
 public:
  using ByteReader::ByteReader;
  using ByteReader::bytes;

  bool varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (bytes_.empty()) return false;
      const auto byte = static_cast<std::uint8_t>(bytes_.front());
      bytes_.remove_prefix(1);
      // Nine bytes have filled 63 bits, so the tenth has room for one more. Anything above 1 would
      // overflow the value or ask for an eleventh byte.
      if (shift == 63 && byte > 1) return false;
      value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      // A last byte of zero after others adds nothing, so 80 00 is refused as a longer way to
      // write 0, while a lone 00 is 0 itself.
      if ((byte & 0x80) == 0) return byte != 0 || shift == 0;
    }
    return false;
  }
  bool bytes(std::string_view& out) {
    std::uint64_t size = 0;
    return varint(size) && bytes(size, out);
  }
  // A count of items of at least `least` bytes each, as a varint.
  bool items(std::uint64_t& n, std::size_t least) { return varint(n) && n <= bytes_.size() / least; }

  // `depth` counts the containers around this value: 0 for a top-level description, one more for
  // each array or object entered. On false `out` may be half filled and the input partly consumed,
  // so callers give up on everything read.
  bool value(json& out, int depth) {
    if (bytes_.empty()) return false;
    const auto tag = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    switch (tag) {
      case kNull:
        out = nullptr;
        return true;
      case kFalse:
      case kTrue:
        out = tag == kTrue;
        return true;
      case kInteger: {
        std::uint64_t z = 0;
        if (!varint(z)) return false;
        // Undoes the zigzag: the lowest bit becomes a mask of all ones or zero. For z = 3 that is
        // 1 with all bits flipped, which is -2.
        out = static_cast<std::int64_t>((z >> 1) ^ (~(z & 1) + 1));
        return true;
      }
      case kUnsigned: {
        std::uint64_t u = 0;
        if (!varint(u)) return false;
        out = u;
        return true;
      }
      case kFloat: {
        double d = 0;
        if (!number(d) || !std::isfinite(d)) return false;
        out = d;
        return true;
      }
      case kString: {
        std::string_view s;
        if (!bytes(s)) return false;
        out = s;  // the library makes its string from the view directly
        return true;
      }
      case kArray: {
        std::uint64_t n = 0;
        if (depth >= JsonText::kMaxDepth || !items(n, 1)) return false;
        out = json::value_t::array;
        auto& elements = out.get_ref<json::array_t&>();
        elements.resize(n);
        for (json& element : elements) {
          if (!value(element, depth + 1)) return false;
        }
        return true;
      }
      case kObject: {
        std::uint64_t n = 0;
        if (depth >= JsonText::kMaxDepth || !items(n, 2)) return false;
        out = json::value_t::object;
        auto& members = out.get_ref<json::object_t&>();
        for (std::uint64_t i = 0; i < n; ++i) {
          std::string_view key;
          if (!bytes(key)) return false;
          // The hint is checked against the last key only; a key out of order or twice is refused.
          const auto it = members.emplace_hint(members.end(), std::piecewise_construct,
                                               std::forward_as_tuple(key.data(), key.size()), std::tuple<>());
          // A repeated key adds no member and leaves the size short; a key that sorts before the
          // last one is inserted earlier, so something still follows it. Either one ends the read.
          if (members.size() != i + 1 || std::next(it) != members.end()) return false;
          if (!value(it->second, depth + 1)) return false;
        }
        return true;
      }
      default:
        return false;
    }
  }
};

// Takes the scene files directly in `folder`; one that does not read is noted in `leftOut` and the
// others go on.
std::vector<SceneBake::Scene> readFolder(const std::filesystem::path& folder,
                                         std::vector<std::string>& leftOut) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    const auto& path = item.path();
    if (item.is_regular_file(ec) && path.extension() == ".json" && path.filename() != "build.json" &&
        isPlainSceneName(path.stem().string())) {
      files.push_back(path);
    }
  }
  // A directory is listed in no set order, so sorting keeps the bake of an unchanged folder the
  // same.
  std::sort(files.begin(), files.end());
  std::vector<SceneBake::Scene> scenes;
  for (const auto& file : files) {
    SceneErrors errors(file.string());
    std::string sceneName = file.stem().string();
    auto entry = SceneFileRead::read(file, errors, sceneName);
    if (!entry) {
      leftOut.push_back(file.filename().string() + " (" + errors.lines().front() + ")");
      continue;
    }
    SceneBake::Scene scene{file.filename().string(), entry->sceneName, {}, std::move(entry->objects)};
    for (auto& [path, text] : entry->sources) {
      // Names relative to the folder, with forward slashes, keep the bake independent of where the
      // folder lies and of the platform's separator.
      scene.sources.push_back({path.lexically_relative(folder).generic_string(), std::move(text)});
    }
    scenes.push_back(std::move(scene));
  }
  return scenes;
}

// The file read back as a program reads it: every entry where its slot says, as it was baked.
bool readsBack(std::string_view bytes, const std::vector<SceneBake::Scene>& scenes, std::string& why) {
  const auto indexSize = SceneBake::decodeHeader(bytes.substr(0, SceneBake::kHeaderSize), why);
  if (!indexSize) return false;
  const auto slots =
      SceneBake::decodeIndex(bytes.substr(SceneBake::kHeaderSize, *indexSize + 8), bytes.size(), why);
  if (!slots) return false;
  if (slots->size() != scenes.size()) {
    why = "its index does not list every scene";
    return false;
  }
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const SceneBake::Slot& slot = (*slots)[i];
    const auto back = SceneBake::decodeEntry(bytes.substr(slot.offset, slot.size), why);
    // The objects are compared by their encoded bytes because the JSON library's own equality
    // takes 1 and 1.0 as equal, which would let a changed number type pass.
    if (!back || slot.fileName != scenes[i].fileName || back->sceneName != scenes[i].sceneName ||
        back->sources != scenes[i].sources ||
        SceneBake::encodeObjects(back->objects) != SceneBake::encodeObjects(scenes[i].objects)) {
      if (back) why = "its entry differs from the scene";
      why += " (" + scenes[i].fileName + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> SceneBake::bakeFolder(const std::filesystem::path& folder,
                                                 std::vector<std::string>& leftOut, std::string& why) {
  const auto scenes = readFolder(folder, leftOut);
  auto bytes = encode(scenes);
  if (!bytes) {
    why = "a value has no baked form";
    return std::nullopt;
  }
  // Runs on the finished bytes, so a disagreement between Writer and Reader stops the bake here
  // instead of showing up when a program loads it.
  if (!readsBack(*bytes, scenes, why)) return std::nullopt;
  return bytes;
}

std::optional<std::string> SceneBake::encodeObjects(const std::vector<json>& objects) {
  Writer w;
  w.varint(objects.size());
  for (const json& object : objects) {
    if (!w.value(object)) return std::nullopt;
  }
  return std::move(w.out());
}

std::optional<std::vector<json>> SceneBake::decodeObjects(std::string_view bytes, std::string& why) {
  Reader r(bytes);
  std::uint64_t n = 0;
  // The count is checked before the vector is made from it, so a made-up huge count costs no
  // memory.
  bool sound = r.items(n, 1);
  std::vector<json> objects(sound ? n : 0);
  for (json& object : objects) {
    sound = r.value(object, 0);
    if (!sound) break;
  }
  // Bytes left after the last description are an error too, so a wrong count cannot pass by
  // reading only the front part.
  if (!sound || !r.done()) {
    why = "its descriptions do not read";
    return std::nullopt;
  }
  return objects;
}

std::optional<std::string> SceneBake::encode(const std::vector<Scene>& scenes) {
  std::vector<std::string> entries;
  // A text is stored behind a four-byte length, so a longer one could not be written truthfully.
  constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();
  for (const Scene& scene : scenes) {
    const auto objects = encodeObjects(scene.objects);
    if (!objects || objects->size() > kMaxText) return std::nullopt;
    for (const Source& source : scene.sources) {
      if (source.text.size() > kMaxText) return std::nullopt;
    }
    // viewEntry() reads these parts back in exactly this order.
    Writer e;
    e.text(scene.sceneName);
    e.number(static_cast<std::uint32_t>(scene.sources.size()));
    for (const Source& source : scene.sources) {
      e.text(source.name);
      e.text(source.text);
    }
    e.text(*objects);
    e.number(checksum(*objects));
    entries.push_back(std::move(e.out()));
  }
  // The slots' offsets depend on the index's own size, which does not depend on them.
  std::uint64_t indexSize = sizeof(std::uint32_t);
  // Must match byte for byte what the loop below writes: a four-byte length, the name, then eight
  // bytes each for offset and size. For a single scene "A.json" the index takes 4 + 4 + 6 + 16 =
  // 30 bytes, so its entry starts at 20 + 30 + 8 = 58.
  for (const Scene& scene : scenes) indexSize += 4 + scene.fileName.size() + 8 + 8;
  std::uint64_t offset = kHeaderSize + indexSize + 8;
  Writer index;
  index.number(static_cast<std::uint32_t>(scenes.size()));
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    index.text(scenes[i].fileName);
    index.number(offset);
    index.number(static_cast<std::uint64_t>(entries[i].size()));
    offset += entries[i].size();
  }
  // The offsets hold only when the parts follow without gaps: header, index, sum, then the entries
  // in the order of the slots.
  Writer file;
  file.out().append(kMagic);
  file.number(kVersion);
  file.number(static_cast<std::uint64_t>(index.out().size()));
  file.out().append(index.out());
  file.number(checksum(index.out()));
  for (const std::string& entry : entries) file.out().append(entry);
  return std::move(file.out());
}

std::optional<std::uint64_t> SceneBake::decodeHeader(std::string_view header, std::string& why) {
  Reader r(header);
  std::uint64_t indexSize = 0;
  if (!r.header(kMagic, kVersion, "it is not a file of baked scenes", why)) return std::nullopt;
  if (!r.number(indexSize)) {
    why = "it is cut short";
    return std::nullopt;
  }
  return indexSize;
}

std::optional<std::vector<SceneBake::Slot>> SceneBake::decodeIndex(std::string_view bytes,
                                                                   std::uint64_t fileSize, std::string& why) {
  Reader file(bytes);
  std::string_view index;
  std::uint64_t sum = 0;
  // The last eight bytes are the sum and everything before them is the index. The size is tested
  // first because the subtraction would wrap on a shorter input.
  if (bytes.size() < 8 || !file.bytes(bytes.size() - 8, index) || !file.number(sum) ||
      checksum(index) != sum) {
    why = "its index does not add up to its sum";
    return std::nullopt;
  }
  // `bytes` spans the index and its sum, so this is the first byte after them; a slot that points
  // before it would overlap the index and is refused.
  const std::uint64_t entriesStart = kHeaderSize + bytes.size();
  Reader r(index);
  std::uint32_t n = 0;
  bool sound = r.count(n, 4 + 8 + 8);
  std::vector<Slot> slots(sound ? n : 0);
  for (Slot& slot : slots) {
    // The size is compared with what remains after the offset, since offset + size could wrap. In
    // a file of 100 bytes a slot at 90 may have size 10 but not 11; testing the offset first keeps
    // that subtraction from wrapping.
    sound = r.text(slot.fileName) && r.number(slot.offset) && r.number(slot.size) &&
            slot.offset >= entriesStart && slot.offset <= fileSize && slot.size <= fileSize - slot.offset;
    if (!sound) break;
  }
  if (!sound || !r.done()) {
    why = "its index does not read";
    return std::nullopt;
  }
  return slots;
}

std::optional<SceneBake::EntryView> SceneBake::viewEntry(std::string_view bytes, std::string& why) {
  Reader r(bytes);
  EntryView entry;
  std::uint32_t n = 0;
  // A source takes at least its two four-byte lengths, which limits the count before the list is
  // sized by it.
  bool sound = r.text(entry.sceneName) && r.count(n, 4 + 4);
  entry.sources.resize(sound ? n : 0);
  for (auto& [name, text] : entry.sources) {
    sound = r.text(name) && r.text(text);
    if (!sound) break;
  }
  std::uint64_t sum = 0;
  // Since done() is required, the slot's size has to fit the entry exactly.
  if (!sound || !r.text(entry.objects) || !r.number(sum) || !r.done()) {
    why = "it is cut short or runs on";
    return std::nullopt;
  }
  if (checksum(entry.objects) != sum) {
    why = "its descriptions do not add up to their sum";
    return std::nullopt;
  }
  return entry;
}

// Copies the views into strings of its own, so the scene outlives `bytes`. Its fileName stays
// empty, as only the index holds it.
std::optional<SceneBake::Scene> SceneBake::decodeEntry(std::string_view bytes, std::string& why) {
  const auto entry = viewEntry(bytes, why);
  if (!entry) return std::nullopt;
  auto objects = decodeObjects(entry->objects, why);
  if (!objects) return std::nullopt;
  Scene scene{{}, std::string(entry->sceneName), {}, std::move(*objects)};
  for (const auto& [name, text] : entry->sources)
    scene.sources.push_back({std::string(name), std::string(text)});
  return scene;
}

}  // namespace engine
