#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes 8-bit RGB pixels, row after row from the top, as a PNG file. Returns false when
// the file cannot be written.
bool writePngFile (const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
