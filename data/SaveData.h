#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/Color_Class_Combine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// Keeps the colours of a list of the scene's images in a file of the user's data folder: the first
// frame restores them from the file, and the update operations copy the images' colours into the
// record and write the file. The file holds one Color_Class_Combine (ColorFileFormat); entry i
// belongs to image i.
//
// The file name is a plain name inside the data folder; one leading '/' is allowed (the scenes
// write it so). A missing, damaged or too short file leaves the scene's colours as they are.
class SaveData : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> sceneData;
  Color_Class_Combine sceneItemColorDetials;
  std::string fileNameForDifference;

  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  void LoadFile();
  void SaveFile();
  void UpdateAllFile();
  void UpdateSingleData(int ind);

 private:
  std::optional<std::filesystem::path> filePath() const;
  void copyColour(std::size_t index);
};
