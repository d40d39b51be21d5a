/*
 * Moves pictures between files and a tightly packed RGBA byte vector, with SDL surfaces as the
 * step in between. Both directions log a failure and report it through the return value.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

bool PixelImage::savePng(const std::filesystem::path& file) const {
  // SDL gets a bare pointer and reads height rows of width * 4 bytes from it, so the vector's size
  // must match exactly or it would read past the end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    logError("screenshot: nothing to write to ", file.string());
    return false;
  }
  // SDL only reads the pixels; the const_cast does not let it write them.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32));
  // The surface borrows the bytes of rgba without copying them, and freeing it leaves them alone.
  if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    logError("screenshot: cannot write ", file.string(), ": ", SDL_GetError());
    return false;
  }
  return true;
}

std::optional<PixelImage> PixelImage::load(const std::filesystem::path& file) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    logError("cannot read picture ", file.string(), ": ", IMG_GetError());
    return std::nullopt;
  }
  // Files may decode to palettes or to three bytes a pixel; converting first lets the copy below
  // assume four bytes in RGBA order.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) {
    logError("cannot convert picture ", file.string(), ": ", SDL_GetError());
    return std::nullopt;
  }
  PixelImage image;
  image.width = converted->w;
  image.height = converted->h;
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
  // Copied row by row because a surface's pitch may include padding after the pixels, while rgba
  // has none.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                source + y * converted->pitch, static_cast<std::size_t>(image.width) * 4);
  }
  return image;
}

}  // namespace engine
