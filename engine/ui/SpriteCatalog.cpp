/*
 * Finds a sprite's file by name and reads its size from the SVG root tag or the PNG header,
 * without rendering or decoding the picture. naturalSize() is the cached entry: on a miss it runs
 * readSize(), which validates the name, locates the file, loads it and picks the parser by
 * extension. Failures are cached like sizes, so each is logged once per name. The mutex guards the
 * cache; the parsers and locate() do not touch it.
 */
#include "engine/ui/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Files larger than this are not sprites we ship; refusing them keeps a bad file from eating memory.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// A number at the start of `s`, advancing past it.
std::optional<float> number(std::string_view& s) {
  s = trim(s);
  // std::from_chars does not accept a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float value = 0.0f;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The finite test is needed as well, because from_chars parses "inf" and "nan" without an error.
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
  return value;
}

// An SVG length in user units (px); nullopt for relative units (%, em, ex) and bad values.
std::optional<float> svgLength(std::string_view text) {
  auto value = number(text);
  if (!value || *value <= 0.0f) return std::nullopt;
  // number() has moved `text` past the digits, so what remains is the unit: "25.4mm" leaves "mm"
  // and gives 96.
  const std::string_view unit = trim(text);
  static constexpr std::array<std::pair<std::string_view, float>, 7> kUnits{{
      {"", 1.0f},
      {"px", 1.0f},
      {"pt", 96.0f / 72.0f},
      {"pc", 16.0f},
      {"mm", 96.0f / 25.4f},
      {"cm", 96.0f / 2.54f},
      {"in", 96.0f},
  }};
  for (const auto& [name, factor] : kUnits) {
    if (unit == name) return *value * factor;
  }
  return std::nullopt;
}

// The attributes of the document's root element, when it is an <svg>.
std::optional<std::unordered_map<std::string, std::string>> rootSvgAttributes(std::string_view doc) {
  // A small forward scan, not an XML parser: it skips what may precede the root element, then
  // collects attributes until the tag ends.
  std::size_t i = 0;
  const auto skipPast = [&](std::string_view end) {
    const std::size_t at = doc.find(end, i);
    // An unclosed construct moves i to the end, where the next search for '<' fails and the
    // document is rejected.
    i = at == std::string_view::npos ? doc.size() : at + end.size();
  };
  while (true) {
    i = doc.find('<', i);
    if (i == std::string_view::npos) return std::nullopt;
    const std::string_view rest = doc.substr(i);
    // The comment test must come before the plain "<!" test, which would match comments too and
    // stop at the first '>' inside them.
    if (rest.starts_with("<?")) {
      skipPast("?>");
    } else if (rest.starts_with("<!--")) {
      skipPast("-->");
    } else if (rest.starts_with("<!")) {
      // A doctype, possibly with an internal subset in brackets.
      const std::size_t open = doc.find('[', i), close = doc.find('>', i);
      // Declarations inside the brackets have their own '>', so the subset is skipped first. A '['
      // after the first '>' belongs to later content and is ignored.
      if (open != std::string_view::npos && open < close) {
        i = open;
        skipPast("]");
      }
      skipPast(">");
    } else {
      break;
    }
  }
  ++i;
  const std::size_t nameEnd = doc.find_first_of(" \t\r\n/>", i);
  if (nameEnd == std::string_view::npos) return std::nullopt;
  const std::string_view name = doc.substr(i, nameEnd - i);
  // Also accepts a namespace prefix, as in "svg:svg".
  if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;
  i = nameEnd;
  std::unordered_map<std::string, std::string> attributes;
  while (i < doc.size()) {
    while (i < doc.size() && space(doc[i])) ++i;
    if (i >= doc.size()) return std::nullopt;
    if (doc[i] == '>' || doc[i] == '/') return attributes;
    const std::size_t eq = doc.find('=', i);
    if (eq == std::string_view::npos) return std::nullopt;
    // With no '>' left, end is npos, the largest value, so this test fails and scanning goes on.
    if (const std::size_t end = doc.find('>', i); end < eq) return attributes;  // a valueless attribute
    const std::string key(trim(doc.substr(i, eq - i)));
    std::size_t q = eq + 1;
    while (q < doc.size() && space(doc[q])) ++q;
    if (q >= doc.size() || (doc[q] != '"' && doc[q] != '\'')) return std::nullopt;
    const std::size_t close = doc.find(doc[q], q + 1);
    if (close == std::string_view::npos) return std::nullopt;
    // emplace keeps the first of two equal names. Values are stored as written, with entities left
    // undecoded.
    attributes.emplace(key, std::string(doc.substr(q + 1, close - q - 1)));
    i = close + 1;
  }
  // Reached when the text ends right after an attribute value, before the tag is closed.
  return std::nullopt;
}

// All four numbers must parse, though the first two, the origin, do not affect the size: "0,0 24
// 12" gives 24 x 12.
std::optional<Vec2> viewBoxSize(const std::string& text) {
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::string_view s = spaced;
  float values[4];
  for (float& v : values) {
    auto n = number(s);
    if (!n) return std::nullopt;
    v = *n;
  }
  if (values[2] <= 0.0f || values[3] <= 0.0f) return std::nullopt;
  return Vec2(values[2], values[3]);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec || bytes > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the size found above (a file cut short since gives what is left), not a character
  // at a time.
  std::string data(static_cast<std::size_t>(bytes), '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  // Drops the zero padding left when fewer bytes arrived than expected.
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

}  // namespace

SpriteCatalog::SpriteCatalog(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

bool SpriteCatalog::validName(std::string_view sprite) {
  if (sprite.empty() || sprite.front() == '/') return false;
  // Read as unsigned, so UTF-8 bytes above 0x7F are not negative and do not fall under the control
  // character test.
  for (unsigned char c : sprite) {
    if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
  }
  std::size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" start becomes 2, equal to the size, and the
  // empty last segment is refused.
  while (start <= sprite.size()) {
    const std::size_t slash = std::min(sprite.find('/', start), sprite.size());
    const std::string_view segment = sprite.substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = slash + 1;
  }
  return true;
}

std::optional<std::filesystem::path> SpriteCatalog::locate(std::string_view sprite) const {
  if (!validName(sprite)) return std::nullopt;
  const std::filesystem::path base = root_ / "sprites" / std::filesystem::path(std::string(sprite));
  for (const char* extension : {".svg", ".png"}) {
    std::filesystem::path file = base;
    // Appending keeps dots in the name: "egg.v2" becomes "egg.v2.svg", where replace_extension
    // would lose ".v2".
    file += extension;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<Vec2> SpriteCatalog::svgSize(std::string_view document) {
  const auto attributes = rootSvgAttributes(document);
  if (!attributes) return std::nullopt;
  const auto attribute = [&](const char* name) -> const std::string* {
    auto it = attributes->find(name);
    return it == attributes->end() ? nullptr : &it->second;
  };
  std::optional<float> width, height;
  if (const auto* w = attribute("width")) width = svgLength(*w);
  if (const auto* h = attribute("height")) height = svgLength(*h);
  // Two usable lengths win, and the viewBox is then not consulted.
  if (width && height) return Vec2(*width, *height);
  std::optional<Vec2> box;
  if (const auto* vb = attribute("viewBox")) box = viewBoxSize(*vb);
  if (!box) return std::nullopt;
  // One absolute length and a viewBox: the other follows the box's aspect ratio.
  if (width) return Vec2(*width, *width * box->y / box->x);
  // A height of 50 with a 200 x 100 viewBox gives a width of 100.
  if (height) return Vec2(*height * box->x / box->y, *height);
  return box;
}

std::optional<Vec2> SpriteCatalog::pngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the IHDR chunk: length 13, type, width, height (big-endian).
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    // Without the unsigned cast, a byte such as 0x80 would be sign-extended and spoil the bytes
    // already shifted in.
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return v;
  };
  const std::uint32_t width = be32(16), height = be32(20);
  // The format allows up to 2^31 - 1; zero is invalid.
  if (be32(8) != 13 || width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
    return std::nullopt;
  }
  return Vec2(static_cast<float>(width), static_cast<float>(height));
}

std::optional<Vec2> SpriteCatalog::readSize(std::string_view sprite) const {
  // locate() refuses such names as well, but silently; testing first gives them their own message
  // instead of "not found".
  if (!validName(sprite)) {
    logError("sprite name refused: '", sprite, "'");
    return std::nullopt;
  }
  const auto file = locate(sprite);
  if (!file) {
    logError("sprite not found: '", sprite, "' (no .svg or .png under ", (root_ / "sprites").string(), ")");
    return std::nullopt;
  }
  const auto data = readFile(*file);
  if (!data) {
    logError("sprite unreadable or too large: ", file->string());
    return std::nullopt;
  }
  // locate() returns only .svg or .png files, so anything else here is a PNG.
  const auto size = file->extension() == ".svg" ? svgSize(*data) : pngSize(*data);
  if (!size) logError("sprite has no readable size: ", file->string());
  return size;
}

std::optional<Vec2> SpriteCatalog::naturalSize(std::string_view sprite) {
  // Held during the file read too, so threads asking for the same new sprite read it once; other
  // lookups wait meanwhile.
  std::lock_guard lock(mutex_);
  const std::string key(sprite);
  // A stored nullopt is also a hit, so a file added after a failed lookup is not noticed by this
  // catalog.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  const auto size = readSize(sprite);
  cache_.emplace(key, size);
  return size;
}

}  // namespace engine
