/*
 * Encodes 8-bit RGB rows as a minimal PNG file. A filter byte of 0 is put before each row, the
 * rows are deflated with zlib, and the result goes between the PNG signature and the IHDR, IDAT
 * and IEND chunks. Each chunk carries its length and a CRC.
 */
#include "PngFile.h"

#include <zlib.h>

#include <fstream>

namespace
{
void appendBigEndian (std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back ((uint8_t) (value >> shift));
}

void appendChunk (std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    appendBigEndian (out, (uint32_t) data.size());
    const size_t typeStart = out.size();
    out.insert (out.end(), type, type + 4);
    out.insert (out.end(), data.begin(), data.end());

    // As PNG requires, the CRC covers the type and the data but not the length in front of them.
    const auto crc = crc32 (0L, out.data() + typeStart, (uInt) (out.size() - typeStart));
    appendBigEndian (out, (uint32_t) crc);
}
} // namespace

bool writePngFile (const std::string& path, int width, int height, const std::vector<uint8_t>& rgb)
{
    // A size mismatch writes nothing: 10x10 pixels with 299 bytes instead of 300 returns false.
    if (width <= 0 || height <= 0 || rgb.size() != (size_t) width * (size_t) height * 3)
        return false;

    // Every row starts with its filter type; 0 leaves the row as it is.
    const size_t rowBytes = (size_t) width * 3;
    std::vector<uint8_t> raw;
    raw.reserve ((rowBytes + 1) * (size_t) height);

    for (int y = 0; y < height; ++y)
    {
        raw.push_back (0);
        const auto* row = rgb.data() + (size_t) y * rowBytes;
        raw.insert (raw.end(), row, row + rowBytes);
    }

    // compressBound gives the worst-case output size, so compress2 cannot run out of room; the
    // buffer is trimmed to the real size afterwards.
    uLongf packedSize = compressBound ((uLong) raw.size());
    std::vector<uint8_t> packed (packedSize);

    // 6 is zlib's middle compression level.
    if (compress2 (packed.data(), &packedSize, raw.data(), (uLong) raw.size(), 6) != Z_OK)
        return false;

    packed.resize (packedSize);

    std::vector<uint8_t> header;
    appendBigEndian (header, (uint32_t) width);
    appendBigEndian (header, (uint32_t) height);
    header.insert (header.end(), { 8, 2, 0, 0, 0 });   // 8 bits per channel, RGB, deflate, no interlace

    std::vector<uint8_t> file { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    appendChunk (file, "IHDR", header);
    appendChunk (file, "IDAT", packed);
    appendChunk (file, "IEND", {});

    std::ofstream stream (path, std::ios::binary);
    stream.write (reinterpret_cast<const char*> (file.data()), (std::streamsize) file.size());
    return stream.good();
}
