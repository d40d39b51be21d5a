// The scene colour file, a binary record graph.
#include <cmath>

#include "FuzzSupport.h"
#include "data/ColorFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto read = ColorFileFormat::read({data, size});
  fuzz::check(read.record.has_value() != !read.error.empty(), "a record or an error, never both or neither");
  if (!read.record) return 0;
  // What was read writes back to a file that reads the same.
  const auto again = ColorFileFormat::read(ColorFileFormat::write(*read.record));
  fuzz::check(again.record.has_value(), "a written file reads back");
  const auto& a = read.record->colorDetails;
  const auto& b = again.record->colorDetails;
  fuzz::check(a.size() == b.size(), "as many colours read back");
  for (std::size_t i = 0; i < a.size(); ++i) {
    fuzz::check(std::isfinite(a[i].r) && std::isfinite(a[i].g) && std::isfinite(a[i].b), "finite colours");
    fuzz::check(a[i].itemName == b[i].itemName && a[i].r == b[i].r && a[i].g == b[i].g && a[i].b == b[i].b,
                "the same colours read back");
  }
  return 0;
}
