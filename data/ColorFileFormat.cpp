/*
 * Turns a colour record into a byte stream and back. Writing is one straight pass: a Writer
 * appends header, library, root, array and colours with fixed ids, so the output depends only on
 * the record. Reading takes two phases: Parser pulls records through a Cursor into a map by object
 * id, then resolves the ids from the root into plain structs. The second phase waits for the end
 * record because references may point forward, as the written array's do. Any mismatch throws a
 * FormatError, which read turns into an error text.
 */
#include "data/ColorFileFormat.h"

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <variant>

namespace {

// Record types of the format.
enum Record : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
};
// Tags that describe a member's type in a class record. A string needs nothing more, a primitive
// is followed by one more tag, and a class by its type name and library id.
enum BinaryType : std::uint8_t { kPrimitive = 0, kString = 1, kClass = 4 };
// Equal in value to kMessageEnd, but the two cannot be confused: this one is read only inside
// class metadata, never where a record type is expected.
constexpr std::uint8_t kPrimitiveSingle = 11;
constexpr std::uint8_t kArraySingle = 0;

constexpr std::string_view kCombineClass = "Color_Class_Combine";
constexpr std::string_view kCombineMember = "colorDetails";
constexpr std::string_view kArrayTypeName = "Color_Class[]";
constexpr std::string_view kColorClass = "Color_Class";
// The order is part of the format: the writer emits these names in sequence, the reader demands
// the same sequence, and the values that follow carry no names of their own.
constexpr std::string_view kColorMembers[] = {"itemName", "r", "g", "b"};

// Ids the writer assigns. Object ids must be non-zero and distinct, since the reader's store
// refuses anything else; colours count up from kFirstElementId and their names take the ids after
// the last colour.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kArrayId = 3;
constexpr std::int32_t kFirstElementId = 4;

// --- Writing ---------------------------------------------------------------------------------------

class Writer {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  // Least significant byte first whatever the host's byte order: 1 becomes 01 00 00 00. The
  // unsigned copy keeps the right shifts free of sign extension for negative values.
  void i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
  }
  void f32(float v) { i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }
  // Length prefix in groups of seven bits, lowest first, with the top bit set while more follow:
  // 300 becomes AC 02. The loop runs at least once, so an empty string still gets its single zero
  // byte.
  void text(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t byte = length & 0x7F;
      length >>= 7;
      if (length) byte |= 0x80;
      bytes_.push_back(byte);
    } while (length);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  // Moves the buffer out, so this is the last call on a writer.
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// --- Reading ---------------------------------------------------------------------------------------

struct FormatError {
  std::string message;
};

// Reads forward over bytes it does not own, which must outlive it. Each read checks the remaining
// size first and throws, so pos_ never passes the end and remaining() cannot wrap.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - pos_; }
  std::uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  std::int32_t i32() {
    need(4);
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  float f32() { return std::bit_cast<float>(static_cast<std::uint32_t>(i32())); }
  std::string text() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      // A length takes at most five bytes. The fifth may add only three bits to the 28 already
      // read, which caps the length at 31 bits and keeps the shift from losing any.
      if (i == 5) throw FormatError{"a string length is malformed"};
      const std::uint8_t byte = u8();
      if (i == 4 && byte > 0x07) throw FormatError{"a string length is malformed"};
      length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
      if (!(byte & 0x80)) break;
    }
    need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

 private:
  void need(std::size_t n) const {
    // Compares against what remains rather than adding n to pos_, so a huge length cannot overflow
    // the sum and slip through.
    if (remaining() < n) throw FormatError{"the file ends early"};
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// A member or element value: the id of the object it names, or nothing for null.
using ValueRef = std::optional<std::int32_t>;

struct CombineObject {
  ValueRef details;
};
struct ColorObject {
  ValueRef name;
  float r, g, b;
};
struct ArrayObject {
  std::vector<ValueRef> elements;
};
struct StringObject {
  std::string value;
};
using Object = std::variant<CombineObject, ColorObject, ArrayObject, StringObject>;

enum class ClassKind { Combine, Color };

// Collects records first and links them last. The three maps and sets fill up as records arrive,
// and a class record may only use libraries and metadata that came before it. Use an instance for
// one parse.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  Color_Class_Combine parse() {
    // The header names the root by id only; that object may arrive in any later record, so the id
    // is kept until resolve.
    if (in_.u8() != kHeader) throw FormatError{"no serialization header"};
    const std::int32_t rootId = in_.i32();
    in_.i32();  // header id
    const std::int32_t major = in_.i32();
    const std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0) throw FormatError{"unsupported format version"};
    for (;;) {
      const std::uint8_t type = nextRecordType();
      if (type == kMessageEnd) break;
      switch (type) {
        case kClassWithMembersAndTypes:
        case kClassWithId:
          // At top level either class may appear, hence no expected kind. Objects the root never
          // reaches are still checked for form but do not show up in the result.
          readClass(type, std::nullopt);
          break;
        case kBinaryArray:
          readArray();
          break;
        case kBinaryObjectString:
          readString();
          break;
        default:
          throw FormatError{"unexpected record type " + std::to_string(type)};
      }
    }
    return resolve(rootId);
  }

 private:
  // The next record's type, after any library records.
  std::uint8_t nextRecordType() {
    for (;;) {
      const std::uint8_t type = in_.u8();
      if (type != kBinaryLibrary) return type;
      const std::int32_t id = in_.i32();
      in_.text();
      // Library ids live in their own set, so one may equal an object id without a clash.
      if (!libraries_.insert(id).second) throw FormatError{"a library id is used twice"};
    }
  }

  void requireLibrary(std::int32_t id) const {
    if (!libraries_.count(id)) throw FormatError{"a class names an unknown library"};
  }

  void store(std::int32_t id, Object object) {
    if (id == 0) throw FormatError{"an object has id 0"};
    if (!objects_.emplace(id, std::move(object)).second) throw FormatError{"an object id is used twice"};
  }

  // A class record; `expected` is the only kind allowed where it stands (inline in the array), so
  // records cannot nest deeper than the two classes do.
  std::int32_t readClass(std::uint8_t type, std::optional<ClassKind> expected) {
    const std::int32_t id = in_.i32();
    ClassKind kind;
    // The short form names an earlier object whose class it shares, so its members are not
    // described again. The long form registers its own id for such later use.
    if (type == kClassWithId) {
      const auto it = metadata_.find(in_.i32());
      if (it == metadata_.end()) throw FormatError{"a class record refers to unknown metadata"};
      kind = it->second;
    } else {
      kind = readClassMetadata();
      metadata_.emplace(id, kind);
    }
    if (expected && kind != *expected) throw FormatError{"the colour array holds an object of another type"};
    if (kind == ClassKind::Combine) {
      CombineObject combine{readValue(kBinaryArray)};
      // Stored after its member is read, so an inline array enters the map before its owner. An
      // array that reuses the owner's id is caught here as a duplicate.
      store(id, combine);
    } else {
      // Values follow in member order: the name first, as a record, then the three floats as bare
      // bytes without record types.
      ColorObject color{readValue(kBinaryObjectString), 0, 0, 0};
      color.r = in_.f32();
      color.g = in_.f32();
      color.b = in_.f32();
      store(id, color);
    }
    return id;
  }

  // Checks a class description field by field and reduces it to a kind, which is all that
  // readClass needs to know how to read the values.
  ClassKind readClassMetadata() {
    const std::string name = in_.text();
    const std::int32_t memberCount = in_.i32();
    if (name == kCombineClass) {
      if (memberCount != 1 || in_.text() != kCombineMember)
        throw FormatError{"Color_Class_Combine has other members"};
      if (in_.u8() != kClass || in_.text() != kArrayTypeName)
        throw FormatError{"colorDetails has another type"};
      // Two library ids in a row: the first belongs to the member's array type, the second to the
      // class itself.
      requireLibrary(in_.i32());
      requireLibrary(in_.i32());
      return ClassKind::Combine;
    }
    if (name == kColorClass) {
      if (memberCount != 4) throw FormatError{"Color_Class has other members"};
      for (auto member : kColorMembers) {
        if (in_.text() != member) throw FormatError{"Color_Class has other members"};
      }
      if (in_.u8() != kString) throw FormatError{"Color_Class.itemName is not a string"};
      // The format lists the tags of all members before any extra type details, so the three
      // primitive tags and the three float tags need separate loops.
      for (int i = 0; i < 3; ++i) {
        if (in_.u8() != kPrimitive) throw FormatError{"a Color_Class colour is not a number"};
      }
      for (int i = 0; i < 3; ++i) {
        if (in_.u8() != kPrimitiveSingle) throw FormatError{"a Color_Class colour is not a 32-bit float"};
      }
      requireLibrary(in_.i32());
      return ClassKind::Color;
    }
    throw FormatError{"unexpected class \"" + name + "\""};
  }

  // A member value: a reference, null, or an inline record of the one kind the member may hold.
  ValueRef readValue(std::uint8_t inlineKind) {
    const std::uint8_t type = nextRecordType();
    if (type == kMemberReference) return in_.i32();
    if (type == kObjectNull) return std::nullopt;
    if (type != inlineKind)
      throw FormatError{"unexpected record type " + std::to_string(type) + " in a member"};
    // Both readers return the id of the object they stored, so an inline value looks just like a
    // reference to the caller.
    return inlineKind == kBinaryArray ? readArray() : readString();
  }

  std::int32_t readString() {
    const std::int32_t id = in_.i32();
    store(id, StringObject{in_.text()});
    return id;
  }

  std::int32_t readArray() {
    const std::int32_t id = in_.i32();
    if (in_.u8() != kArraySingle || in_.i32() != 1)
      throw FormatError{"colorDetails is not a one-dimensional array"};
    const std::int32_t length = in_.i32();
    // Checked before the reserve below, so a forged length cannot ask for more slots than the file
    // has bytes left.
    if (length < 0 || static_cast<std::size_t>(length) > in_.remaining()) {
      throw FormatError{"the colour array has an impossible length"};
    }
    if (in_.u8() != kClass || in_.text() != kColorClass)
      throw FormatError{"the array does not hold Color_Class"};
    requireLibrary(in_.i32());
    ArrayObject array;
    array.elements.reserve(static_cast<std::size_t>(length));
    // Counts entries, not records, because one null record can fill several slots. A run of zero
    // adds nothing, and a negative run counts as zero.
    while (array.elements.size() < static_cast<std::size_t>(length)) {
      const std::uint8_t type = nextRecordType();
      std::size_t nulls = 0;
      switch (type) {
        case kMemberReference:
          array.elements.emplace_back(in_.i32());
          break;
        case kObjectNull:
          nulls = 1;
          break;
        case kObjectNullMultiple256:
          nulls = in_.u8();
          break;
        case kObjectNullMultiple:
          nulls = static_cast<std::size_t>(std::max(in_.i32(), 0));
          break;
        case kClassWithMembersAndTypes:
        case kClassWithId:
          array.elements.emplace_back(readClass(type, ClassKind::Color));
          break;
        default:
          throw FormatError{"unexpected record type " + std::to_string(type) + " in the colour array"};
      }
      // The size never exceeds length, so the subtraction cannot wrap. With length 5 and 3 entries
      // filled, a run of 3 nulls is refused because only 2 slots are left.
      if (nulls > static_cast<std::size_t>(length) - array.elements.size()) {
        throw FormatError{"the colour array holds more entries than its length"};
      }
      array.elements.insert(array.elements.end(), nulls, std::nullopt);
    }
    store(id, std::move(array));
    return id;
  }

  // Looks up an id and insists on the type the referring place needs; `what` names that place in
  // the error. The reference stays valid as long as the parser does.
  template <class T>
  const T& objectAs(std::int32_t id, const char* what) const {
    const auto it = objects_.find(id);
    if (it == objects_.end()) throw FormatError{std::string(what) + " refers to a missing object"};
    const T* object = std::get_if<T>(&it->second);
    if (!object) throw FormatError{std::string(what) + " refers to an object of another type"};
    return *object;
  }

  Color_Class_Combine resolve(std::int32_t rootId) const {
    const auto& root = objectAs<CombineObject>(rootId, "the root");
    Color_Class_Combine record;
    // A null array is accepted as a record without colours, whereas a null entry inside an array
    // is an error, since dropping it would shift the index of every later colour.
    if (!root.details) return record;
    const auto& array = objectAs<ArrayObject>(*root.details, "colorDetails");
    for (const ValueRef& element : array.elements) {
      if (!element) throw FormatError{"the colour array holds a null entry"};
      const auto& color = objectAs<ColorObject>(*element, "a colour entry");
      if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b)) {
        throw FormatError{"a colour is not a finite number"};
      }
      Color_Class entry;
      // A null name leaves itemName empty. The text is copied, so several entries may share one
      // string object.
      if (color.name) entry.itemName = objectAs<StringObject>(*color.name, "an itemName").value;
      entry.r = color.r;
      entry.g = color.g;
      entry.b = color.b;
      record.colorDetails.push_back(std::move(entry));
    }
    return record;
  }

  Cursor in_;
  std::set<std::int32_t> libraries_;
  std::map<std::int32_t, ClassKind> metadata_;
  std::map<std::int32_t, Object> objects_;
};

}  // namespace

// Ids follow from the number of colours. With two colours the array is 3, the colours are 4 and 5,
// and their names are 6 and 7.
std::vector<std::uint8_t> ColorFileFormat::write(const Color_Class_Combine& record) {
  Writer w;
  w.u8(kHeader);
  w.i32(kRootId);
  w.i32(-1);
  w.i32(1);
  w.i32(0);
  w.u8(kBinaryLibrary);
  w.i32(kLibraryId);
  w.text(kLibraryName);

  w.u8(kClassWithMembersAndTypes);
  w.i32(kRootId);
  w.text(kCombineClass);
  w.i32(1);
  w.text(kCombineMember);
  w.u8(kClass);
  w.text(kArrayTypeName);
  w.i32(kLibraryId);
  w.i32(kLibraryId);
  w.u8(kMemberReference);
  w.i32(kArrayId);

  const auto count = static_cast<std::int32_t>(record.colorDetails.size());
  w.u8(kBinaryArray);
  w.i32(kArrayId);
  w.u8(kArraySingle);
  w.i32(1);
  w.i32(count);
  w.u8(kClass);
  w.text(kColorClass);
  w.i32(kLibraryId);
  for (std::int32_t i = 0; i < count; ++i) {
    // These references point forward to colours written further down, in the same order, so entry
    // i of the array is colour i of the record.
    w.u8(kMemberReference);
    w.i32(kFirstElementId + i);
  }

  std::int32_t nextStringId = kFirstElementId + count;
  for (std::int32_t i = 0; i < count; ++i) {
    const Color_Class& entry = record.colorDetails[static_cast<std::size_t>(i)];
    // Only the first colour spells out the class; the later ones name its id as their metadata. An
    // empty record writes no colour class at all.
    if (i == 0) {
      w.u8(kClassWithMembersAndTypes);
      w.i32(kFirstElementId);
      w.text(kColorClass);
      w.i32(4);
      for (auto member : kColorMembers) w.text(member);
      w.u8(kString);
      for (int m = 0; m < 3; ++m) w.u8(kPrimitive);
      for (int m = 0; m < 3; ++m) w.u8(kPrimitiveSingle);
      w.i32(kLibraryId);
    } else {
      w.u8(kClassWithId);
      w.i32(kFirstElementId + i);
      w.i32(kFirstElementId);
    }
    // Each name is written inline as a new string object, even when two entries have equal names.
    w.u8(kBinaryObjectString);
    w.i32(nextStringId++);
    w.text(entry.itemName);
    w.f32(entry.r);
    w.f32(entry.g);
    w.f32(entry.b);
  }
  w.u8(kMessageEnd);
  return w.take();
}

ColorFileFormat::ReadResult ColorFileFormat::read(std::span<const std::uint8_t> bytes) {
  ReadResult result;
  if (bytes.size() > kMaxFileBytes) {
    result.error = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return result;
  }
  try {
    // Assigned only once parsing has fully succeeded, so a failure leaves the record empty and
    // never half filled.
    result.record = Parser(bytes).parse();
  } catch (const FormatError& e) {
    result.error = e.message;
  }
  return result;
}
