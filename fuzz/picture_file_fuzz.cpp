// A picture file shown at run time (a downloaded advert in the data folder), as a hostile server or
// a damaged disk could leave it, before the front end hands it to the decoder.
#include <string>

#include "FuzzSupport.h"
#include "engine/ui/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  using engine::PictureFile;
  const std::string_view bytes = fuzz::text(data, size);
  fuzz::writeFile("picture.png", bytes);
  std::string error;
  const auto read = PictureFile::read(fuzz::scratch() / "picture.png", error);
  fuzz::check(read.has_value() == error.empty(), "a refusal says why, an acceptance says nothing");
  std::string again;
  const auto picture = PictureFile::check(bytes, again);
  if (bytes.size() > PictureFile::kMaxBytes) {
    fuzz::check(!read, "a file beyond the byte cap is refused");
    return 0;
  }
  fuzz::check(read.has_value() == picture.has_value(), "the file is judged by its bytes");
  if (!picture) return 0;
  fuzz::check(*read == bytes, "an accepted file is read whole");
  // Nothing accepted can make the decoder allocate beyond the caps.
  fuzz::check(picture->width >= 1 && picture->height >= 1 && picture->width <= PictureFile::kMaxSide &&
                  picture->height <= PictureFile::kMaxSide &&
                  std::uint64_t{picture->width} * picture->height <= PictureFile::kMaxPixels,
              "the size is within the caps");
  return 0;
}
