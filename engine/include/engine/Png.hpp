#pragma once
// Writing pictures as PNG files: screenshots of the headless runner, pictures that tests
// and tools make in memory. Pixels are RGBA 8888, straight alpha, rows from the top, the
// layout of Texture.

#include <cstdint>
#include <string>

namespace engine {

class Texture;

// False, with one log line naming the path, when the file cannot be written.
[[nodiscard]] bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba);
[[nodiscard]] bool writePng(const std::string& path, const Texture& texture);

} // namespace engine
