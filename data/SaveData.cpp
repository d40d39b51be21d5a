/*
 * Stores the colours of the scene's images in a file and puts them back on the first frame.
 * Loading goes from file to bytes to record to images, and each check comes before the first
 * change, so a rejected file alters neither the record nor the scene. Updating goes the other way:
 * copyColour moves image colours into sceneItemColorDetials, and SaveFile writes that whole
 * record. The record and sceneData are matched by index, so reordering the images gives them each
 * other's saved colours.
 */
#include "data/SaveData.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "data/ColorFileFormat.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/Image.h"

PANQUETTE_REGISTER_COMPONENT(SaveData);
PANQUETTE_REGISTER_METHOD(SaveData, LoadFile);
PANQUETTE_REGISTER_METHOD(SaveData, SaveFile);
PANQUETTE_REGISTER_METHOD(SaveData, UpdateAllFile);
PANQUETTE_REGISTER_METHOD(SaveData, UpdateSingleData);

void SaveData::start() { LoadFile(); }

void SaveData::visitFields(engine::FieldVisitor& v) {
  v("sceneData", sceneData);
  v("sceneItemColorDetials", sceneItemColorDetials);
  v("fileNameForDifference", fileNameForDifference);
}

std::optional<std::filesystem::path> SaveData::filePath() const {
  const auto* folder = world().service<engine::DataFolder>();
  if (!folder) {
    engine::logError("SaveData: no data folder is set");
    return std::nullopt;
  }
  std::string_view name = fileNameForDifference;
  // Only one slash is dropped: "/room" becomes "room".
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // An empty name is the folder itself, which holds no file.
  if (name.empty()) return folder->root();
  return folder->file(name);
}

void SaveData::LoadFile() {
  const auto path = filePath();
  if (!path) return;
  engine::logDebug("SaveFile Loacation : ", path->string());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) {
    engine::logError("File not found");
    return;
  }
  // The size is checked before reading, so an oversized file is never pulled into memory.
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec || size > ColorFileFormat::kMaxFileBytes) {
    engine::logError("SaveData: ", path->string(),
                     " is unreadable or too large; the scene keeps its colours");
    return;
  }
  std::ifstream in(*path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    engine::logError("SaveData: ", path->string(), " could not be read; the scene keeps its colours");
    return;
  }
  auto read = ColorFileFormat::read(bytes);
  if (!read.record) {
    engine::logError("SaveData: ", path->string(), " is damaged (", read.error,
                     "); the scene keeps its colours");
    return;
  }
  // A record with more entries than images is accepted; the surplus stays in the record and is
  // written back by the next save.
  if (read.record->colorDetails.size() < sceneData.size()) {
    engine::logError("SaveData: ", path->string(), " holds ", read.record->colorDetails.size(),
                     " colours for ", sceneData.size(), " images; the scene keeps its colours");
    return;
  }
  // From here on nothing can be rejected. The record is replaced whole, so colours copied into it
  // but not saved are lost.
  sceneItemColorDetials = std::move(*read.record);
  for (std::size_t i = 0; i < sceneData.size(); ++i) {
    engine::Image* image = sceneData[i].get();
    if (!image) continue;
    const Color_Class& entry = sceneItemColorDetials.colorDetails[i];
    // Alpha is not restored from the file: every image that is set becomes fully opaque.
    image->setColor({entry.r, entry.g, entry.b, 1.0f});
  }
}

void SaveData::SaveFile() {
  const auto path = filePath();
  if (!path) return;
  // For these names filePath returns the data folder itself, and the rename below must not be
  // aimed at a folder.
  if (fileNameForDifference.empty() || fileNameForDifference == "/") {
    engine::logError("SaveData: no file name is set; the colours are not saved");
    return;
  }
  const auto bytes = ColorFileFormat::write(sceneItemColorDetials);
  // Written beside the file and renamed over it, so an interrupted write never leaves half a file.
  auto temporary = *path;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename. The flush pushes buffered bytes out
    // first, so a write error such as a full disk shows in the check that follows.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      engine::logError("SaveData: could not write ", temporary.string());
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return;
    }
  }
  std::error_code ec;
  // Until this succeeds the previous file is untouched; on failure only the temporary is removed.
  std::filesystem::rename(temporary, *path, ec);
  if (ec) {
    engine::logError("SaveData: could not replace ", path->string(), ": ", ec.message());
    std::filesystem::remove(temporary, ec);
  }
}

// Needs index to be below sceneData.size(), which both callers ensure. A short record grows to
// fit: index 4 on two entries makes five, with entries 2 and 3 left at their defaults. An image
// that is not set keeps the colour already recorded for it.
void SaveData::copyColour(std::size_t index) {
  auto& details = sceneItemColorDetials.colorDetails;
  if (details.size() <= index) {
    engine::logError("SaveData: the colour record has no entry ", index, "; entries are added");
    details.resize(index + 1);
  }
  if (engine::Image* image = sceneData[index].get()) {
    const engine::Color colour = image->color();
    details[index].r = colour.r;
    details[index].g = colour.g;
    details[index].b = colour.b;
  }
}

void SaveData::UpdateAllFile() {
  // All colours are gathered first, so the file is written once and not once per image.
  for (std::size_t i = 0; i < sceneData.size(); ++i) copyColour(i);
  SaveFile();
}

void SaveData::UpdateSingleData(int ind) {
  // With three images only 0 to 2 pass; for anything else neither the record nor the file changes.
  if (ind < 0 || static_cast<std::size_t>(ind) >= sceneData.size()) {
    engine::logError("SaveData: no image ", ind, " to update");
    return;
  }
  copyColour(static_cast<std::size_t>(ind));
  SaveFile();
}
