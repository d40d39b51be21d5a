#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The shipped scenes in the compact form the build bakes (tools/bake_scenes.cpp), so a program's
// start takes a scene's object descriptions without parsing or expanding templates. Each scene's
// entry holds its file name, its scene name, the text of the scene file and of every template file
// its expansion read, and the expanded descriptions; a reader uses an entry only while each of
// those files reads as it did when baked, so the JSON stays the source.
//
// The file: "PQSCENES", a version, the index (each scene's file name and where its entry lies) and
// a sum over the index, then the entries. An entry: the scene name, the sources (each a name below
// the scenes folder and a text), then the descriptions and a sum over them. A value is a tag byte
// and what the tag needs: a varint for an integer (zigzag), an unsigned or a length, eight bytes
// for a float, a string's bytes, an array's elements, an object's members (key, value) in the
// order the library's map keeps them, so each is added at the map's end without a search.
class SceneBake {
 public:
  static constexpr std::string_view kFileName = "Scenes.baked";

  struct Source {
    std::string name;  // below the scenes folder: "Kitchen 1.json", "templates/Top Bar.json"
    std::string text;
    bool operator==(const Source&) const = default;
  };
  struct Scene {
    std::string fileName;
    std::string sceneName;
    std::vector<Source> sources;  // the scene file first
    std::vector<nlohmann::json> objects;
  };
  // Where a scene's entry lies in the file.
  struct Slot {
    std::string fileName;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
  };

  // The bake of every scene file in `folder` (but the build list), read as a build reads them; a
  // file with errors is left out, its name and first error line added to `leftOut`. nullopt, with
  // `why`, when the bake does not read back as the scenes it was made of.
  static std::optional<std::string> bakeFolder(const std::filesystem::path& folder,
                                               std::vector<std::string>& leftOut, std::string& why);

  // The file of these scenes; nullopt when a value has no form here (binary values, which no JSON
  // text holds) or a text is over 4 GB.
  static std::optional<std::string> encode(const std::vector<Scene>& scenes);
  static constexpr std::size_t kHeaderSize = 8 + 4 + 8;  // magic, version, index size
  // The size of the index and its sum that follow the header; nullopt, with `why`, for a header
  // that is not ours.
  static std::optional<std::uint64_t> decodeHeader(std::string_view header, std::string& why);
  // The index with its sum (the `indexSize` bytes after the header, then eight), each slot within
  // a file of `fileSize` bytes.
  static std::optional<std::vector<Slot>> decodeIndex(std::string_view bytes, std::uint64_t fileSize,
                                                      std::string& why);
  // A scene's entry, without its file name.
  static std::optional<Scene> decodeEntry(std::string_view bytes, std::string& why);
  // The same within the entry's bytes, its descriptions' sum checked but the descriptions not
  // decoded (decodeObjects), so a reader can compare the sources first.
  struct EntryView {
    std::string_view sceneName;
    std::vector<std::pair<std::string_view, std::string_view>> sources;  // name, text
    std::string_view objects;
  };
  static std::optional<EntryView> viewEntry(std::string_view bytes, std::string& why);

  // The descriptions alone, as an entry holds them before their sum (for the fuzzer, which cannot
  // forge sums).
  static std::optional<std::string> encodeObjects(const std::vector<nlohmann::json>& objects);
  static std::optional<std::vector<nlohmann::json>> decodeObjects(std::string_view bytes, std::string& why);
};

}  // namespace engine
