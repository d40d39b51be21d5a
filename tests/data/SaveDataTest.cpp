/*
 * Pins down the colour file format byte by byte, then drives the scene component that keeps image
 * colours in such a file. The format tests compare the writer with a file assembled by hand and
 * feed the reader round trips, differently arranged graphs and damaged bytes. The scene tests
 * build a world with three images and a SaveData component, then check three places against each
 * other: the bytes on disk, the colours on the images and the record held in memory. Entry i of
 * the record belongs to image i throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "data/ColorFileFormat.h"
#include "data/SaveData.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Color_Class_Combine record(std::vector<Color_Class> entries) {
  Color_Class_Combine r;
  r.colorDetails = std::move(entries);
  return r;
}

// Little-endian writers for building files by hand.
void put32(Bytes& b, std::int32_t v) {
  // The cast to unsigned comes before the shift so that negative values split into plain bytes: 1
  // gives 01 00 00 00 and -1 gives FF FF FF FF.
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void putText(Bytes& b, const std::string& s) {
  // The length takes a single byte, so this helper suits only short texts like the names used
  // here. "Wall" becomes 4 and its four letters.
  b.push_back(static_cast<std::uint8_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
void putFloat(Bytes& b, float f) {
  // Copies the bit pattern instead of converting the value: 0.5f is 0x3F000000 and lands in the
  // file as 00 00 00 3F.
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  put32(b, static_cast<std::int32_t>(u));
}

// The bytes a one-entry record must produce, spelled out record by record.
Bytes expectedOneEntryFile() {
  // Ids tie the records together: 1 is the root, 2 the library, 3 the array, 4 the entry and 5 its
  // name. A reference may come before the object it names, so ids and record order must be changed
  // together.
  Bytes b;
  b.push_back(0);  // header: root 1, header -1, version 1.0
  put32(b, 1);
  put32(b, -1);
  put32(b, 1);
  put32(b, 0);
  b.push_back(12);  // library 2
  put32(b, 2);
  putText(b, ColorFileFormat::kLibraryName);
  b.push_back(5);  // class Color_Class_Combine, object 1: colorDetails is a Color_Class[] of library 2
  put32(b, 1);
  putText(b, "Color_Class_Combine");
  put32(b, 1);
  putText(b, "colorDetails");
  b.push_back(4);
  putText(b, "Color_Class[]");
  // This 2 completes the member's type; the next one names the library of Color_Class_Combine
  // itself.
  put32(b, 2);
  put32(b, 2);
  b.push_back(9);  // colorDetails -> object 3
  put32(b, 3);
  b.push_back(7);  // array 3: single, rank 1, length 1, of class Color_Class
  put32(b, 3);
  b.push_back(0);
  put32(b, 1);
  put32(b, 1);
  b.push_back(4);
  putText(b, "Color_Class");
  put32(b, 2);
  b.push_back(9);  // element 0 -> object 4
  put32(b, 4);
  b.push_back(5);  // class Color_Class, object 4: itemName string, r g b singles
  put32(b, 4);
  putText(b, "Color_Class");
  put32(b, 4);
  for (const char* m : {"itemName", "r", "g", "b"}) putText(b, m);
  // Four bytes give the kind of each member, then one more follows for each of the three floats.
  // The string needs no second byte, which makes seven. The 11 here is a type; the 11 that ends
  // the file is a record, and only the position tells them apart.
  for (std::uint8_t t : {1, 0, 0, 0, 11, 11, 11}) b.push_back(t);
  put32(b, 2);
  b.push_back(6);  // string 5
  put32(b, 5);
  putText(b, "Wall");
  putFloat(b, 0.5f);
  putFloat(b, 0.25f);
  putFloat(b, 1.0f);
  b.push_back(11);  // end
  return b;
}

TEST(ColorFileFormat, WritesTheRecordLayoutExactly) {
  // A round trip can't notice a mistake that the writer and the reader share, so the writer is
  // held to fixed bytes here.
  EXPECT_EQ(ColorFileFormat::write(record({{"Wall", 0.5f, 0.25f, 1.0f}})), expectedOneEntryFile());
}

TEST(ColorFileFormat, ReadsBackWhatItWrites) {
  // Covers an array of length zero, a plain entry, and the awkward names: empty, non-ASCII, and
  // 300 characters, which is more than one length byte can express.
  const std::vector<Color_Class_Combine> records = {
      record({}),
      record({{"Wall", 0.5f, 0.25f, 1.0f}}),
      record({{"", 0, 0, 0}, {"Zürich café", 1e-7f, 0.999999f, 0.3f}, {std::string(300, 'x'), 1, 1, 1}}),
  };
  for (const auto& original : records) {
    const auto read = ColorFileFormat::read(ColorFileFormat::write(original));
    ASSERT_TRUE(read.record) << read.error;
    ASSERT_EQ(read.record->colorDetails.size(), original.colorDetails.size());
    for (std::size_t i = 0; i < original.colorDetails.size(); ++i) {
      const auto& a = original.colorDetails[i];
      const auto& b = read.record->colorDetails[i];
      EXPECT_EQ(b.itemName, a.itemName);
      // Compared exactly, since the format stores the raw bits and even 1e-7f must come back
      // unrounded.
      EXPECT_EQ(b.r, a.r);
      EXPECT_EQ(b.g, a.g);
      EXPECT_EQ(b.b, a.b);
    }
  }
}

TEST(ColorFileFormat, IgnoresBytesAfterTheEndRecord) {
  Bytes bytes = expectedOneEntryFile();
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  EXPECT_TRUE(ColorFileFormat::read(bytes).record);
}

// Other writers of the format may put element objects inline, share strings and use null records.
TEST(ColorFileFormat, AcceptsTheRecordsSuchAGraphMayBeWrittenWith) {
  // The ids differ from those the writer picks (library 7, array 2), so the reader has to follow
  // ids and not expect fixed numbers.
  Bytes b;
  b.push_back(0);
  put32(b, 1);
  put32(b, -1);
  put32(b, 1);
  put32(b, 0);
  b.push_back(12);
  put32(b, 7);
  putText(b, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  b.push_back(5);
  put32(b, 1);
  putText(b, "Color_Class_Combine");
  put32(b, 1);
  putText(b, "colorDetails");
  b.push_back(4);
  putText(b, "Color_Class[]");
  put32(b, 7);
  put32(b, 7);
  b.push_back(7);  // the array inline
  put32(b, 2);
  b.push_back(0);
  put32(b, 1);
  put32(b, 2);
  b.push_back(4);
  putText(b, "Color_Class");
  put32(b, 7);
  b.push_back(5);  // element 0 inline, its name a string record
  put32(b, 3);
  putText(b, "Color_Class");
  put32(b, 4);
  for (const char* m : {"itemName", "r", "g", "b"}) putText(b, m);
  for (std::uint8_t t : {1, 0, 0, 0, 11, 11, 11}) b.push_back(t);
  put32(b, 7);
  b.push_back(6);
  put32(b, 4);
  putText(b, "Same");
  putFloat(b, 0.1f);
  putFloat(b, 0.2f);
  putFloat(b, 0.3f);
  // Gives the new object's id, 5, and then 3, the object whose class description it reuses. The
  // values follow directly with no member names, and the name is a reference to string 4.
  b.push_back(1);  // element 1 inline by metadata, sharing the name
  put32(b, 5);
  put32(b, 3);
  b.push_back(9);
  put32(b, 4);
  putFloat(b, 0.4f);
  putFloat(b, 0.5f);
  putFloat(b, 0.6f);
  b.push_back(11);
  const auto read = ColorFileFormat::read(b);
  ASSERT_TRUE(read.record) << read.error;
  ASSERT_EQ(read.record->colorDetails.size(), 2u);
  // The second element is the one checked because it relies on both the reused class and the
  // shared string. Its b is the last value before the end, so a reader that lost its place would
  // miss 0.6.
  EXPECT_EQ(read.record->colorDetails[1].itemName, "Same");
  EXPECT_EQ(read.record->colorDetails[1].b, 0.6f);
}

TEST(ColorFileFormat, RefusesDamagedFiles) {
  const Bytes good = ColorFileFormat::write(record({{"A", 0.1f, 0.2f, 0.3f}, {"B", 0.4f, 0.5f, 0.6f}}));
  // Every cut short of the end record fails cleanly.
  for (std::size_t length = 0; length < good.size(); ++length) {
    // The length stays below the full size, so at least the end record is lost; length 0 is the
    // empty file.
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_FALSE(ColorFileFormat::read(cut).record) << "cut at " << length;
  }
  // Every single damaged byte either still reads or fails cleanly (run under the sanitizers).
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      Bytes bad = good;
      // Flips the lowest bit, the highest bit or all of them: a 0x04 becomes 0x05, 0x84 or 0xFB.
      // Each round starts from a fresh copy, so damage does not add up.
      bad[at] ^= flip;
      (void)ColorFileFormat::read(bad);
    }
  }

  struct Case {
    const char* name;
    std::string from;
    std::string to;
    const char* reason;
  };
  // Each replacement has the length of the original, so the length bytes stay right and only the
  // name is wrong. In the last case 0x0b is the length of "Color_Class" and 0x04 starts its member
  // count, which singles out the class record from the array's element type. The literal is split
  // after \x0b because the C would be read as another hex digit.
  const std::vector<Case> cases = {
      {"other root class", "Color_Class_Combine", "Color_Class_Combind", "unexpected class"},
      {"other member", "colorDetails", "colorDetailz", "other members"},
      {"other element class", std::string("\x0b") + "Color_Class\x04",
       std::string("\x0b") + "Color_Clasz\x04", "unexpected class"},
  };
  for (const auto& c : cases) {
    std::string text(good.begin(), good.end());
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.name;
    text.replace(at, c.from.size(), c.to);
    const auto read = ColorFileFormat::read(Bytes(text.begin(), text.end()));
    EXPECT_FALSE(read.record) << c.name;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
  }

  // The writer lets NaN through; it is the reader that refuses it.
  Bytes nan = ColorFileFormat::write(record({{"A", std::numeric_limits<float>::quiet_NaN(), 0, 0}}));
  EXPECT_NE(ColorFileFormat::read(nan).error.find("not a finite number"), std::string::npos);
  Bytes huge(ColorFileFormat::kMaxFileBytes + 1, 0);
  EXPECT_FALSE(ColorFileFormat::read(huge).record);
}

// --- The scene component -------------------------------------------------------------------------

class SceneColours : public ::testing::Test {
 protected:
  SceneColours() {
    auto& holder = t.world().createObject("Colours");
    for (int i = 0; i < 3; ++i) {
      images.push_back(&t.world().createObject("Image " + std::to_string(i)).addComponent<engine::Image>());
      // Neither black nor opaque, so an untouched image can be told from one that was loaded.
      images.back()->setColor({0.9f, 0.9f, 0.9f, 0.7f});
    }
    // Adding a component to an active object wakes it at once, so its fields are filled before it
    // is handed over.
    auto component = std::make_unique<SaveData>();
    component->fileNameForDifference = "/colours.dat";
    for (auto* image : images) component->sceneData.emplace_back(image);
    component->sceneItemColorDetials = record({{"Floor", 0, 0, 0}, {"Wall", 0, 0, 0}, {"Door", 0, 0, 0}});
    saveData = static_cast<SaveData*>(&holder.addComponent(std::move(component)));
  }
  // No leading slash here: joining a path with "/colours.dat" would drop the data folder.
  std::filesystem::path file() const { return t.dataFolder() / "colours.dat"; }
  void writeFile(const Bytes& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes can be read back as
    // soon as this returns.
    std::ofstream(file(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Color_Class_Combine readFile() const {
    std::ifstream in(file(), std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto read = ColorFileFormat::read(bytes);
    // ASSERT needs a void function, so a failed read is reported here and an empty record
    // returned. Callers check the size before indexing.
    EXPECT_TRUE(read.record) << read.error;
    return read.record ? *read.record : Color_Class_Combine{};
  }

  engine::testing::TestWorld t;
  std::vector<engine::Image*> images;
  SaveData* saveData = nullptr;
};

TEST_F(SceneColours, TheFirstFrameRestoresTheStoredColoursOpaque) {
  writeFile(
      ColorFileFormat::write(record({{"Floor", 0.5f, 0.25f, 1}, {"Wall", 0, 1, 0}, {"Door", 1, 0, 0}})));
  // The file has to exist before this frame, which is when it is loaded. It holds no alpha, so 0.7
  // turns into 1.
  t.advanceFrames(1);
  EXPECT_EQ(images[0]->color(), (engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(images[2]->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(saveData->sceneItemColorDetials.colorDetails[1].g, 1.0f);
}

TEST_F(SceneColours, UpdatingOneImageRewritesTheWholeFileWithOnlyItsEntryChanged) {
  saveData->UpdateAllFile();
  images[2]->setColor({0.1f, 0.2f, 0.3f, 0.4f});
  // Changed but not saved: entry 0 must still hold the 0.9 of the full update, not 0.6.
  images[0]->setColor({0.6f, 0.6f, 0.6f, 1});
  saveData->UpdateSingleData(2);
  const auto stored = readFile();
  ASSERT_EQ(stored.colorDetails.size(), 3u);
  EXPECT_EQ(stored.colorDetails[0].r, 0.9f);
  EXPECT_EQ(stored.colorDetails[2].itemName, "Door");
  EXPECT_EQ(stored.colorDetails[2].b, 0.3f);
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(SceneColours, AShorterFileIsRewrittenWhole) {
  // Longer than the new file, so overwriting in place would leave old bytes at the end. The reader
  // ignores such a tail, hence the comparison of sizes.
  writeFile(Bytes(5000, 0xAB));
  saveData->UpdateAllFile();
  EXPECT_EQ(std::filesystem::file_size(file()), ColorFileFormat::write(readFile()).size());
}

TEST_F(SceneColours, UnusableFilesLeaveTheSceneColours) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"missing", [] {}, "File not found"},
      {"no name", [this] { saveData->fileNameForDifference = ""; }, "File not found"},
      {"outside the folder", [this] { saveData->fileNameForDifference = "/../colours.dat"; }, ""},
      {"damaged",
       [this] {
         writeFile(Bytes{0, 1, 2, 3});
       },
       "is damaged"},
      {"too few entries",
       [this] {
         writeFile(ColorFileFormat::write(record({{"Floor", 0, 0, 0}})));
       },
       "holds 1 colours for 3 images"},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so the file and the name are reset before each is prepared.
    std::filesystem::remove(file());
    saveData->fileNameForDifference = "/colours.dat";
    c.prepare();
    engine::test::LogCapture log;
    saveData->LoadFile();
    EXPECT_FALSE(log.errors().empty()) << c.name;
    EXPECT_NE(log.joined().find(c.reason), std::string::npos) << c.name << ": " << log.joined();
    // The short file holds a black Floor; applying entries before counting them would show up
    // here.
    EXPECT_EQ(images[0]->color(), (engine::Color{0.9f, 0.9f, 0.9f, 0.7f})) << c.name;
    EXPECT_EQ(saveData->sceneItemColorDetials.colorDetails[0].itemName, "Floor") << c.name;
  }
}

TEST_F(SceneColours, AnUpdateOfAnImageThatDoesNotExistChangesNothing) {
  engine::test::LogCapture log;
  // Valid indexes are 0 to 2, so these lie just outside either end. Each logs one error and writes
  // no file.
  saveData->UpdateSingleData(3);
  saveData->UpdateSingleData(-1);
  EXPECT_EQ(log.errors().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
