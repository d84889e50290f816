/*
 * Encodes a QImage as an uncompressed 24-bit BMP: it converts the image to packed RGB888, builds
 * the whole file in memory with Put16 and Put32, and writes it in a single call.
 */
#include "tools/assetgen/bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "tools/assetgen/byte_output.h"

namespace corvel {

bool WriteBmp24(const QImage& image, const std::string& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    // Each row is rounded up to a multiple of four bytes; a width of 149 gives 447 bytes, padded
    // to 450.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    // The 14-byte file header plus the 40-byte info header put the pixel data at offset 54.
    constexpr std::uint32_t kHeaderBytes = 14 + 40;

    std::vector<unsigned char> out;
    out.reserve(kHeaderBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaderBytes + pixelBytes);
    Put32(out, 0);  // reserved
    Put32(out, kHeaderBytes);
    Put32(out, 40);  // BITMAPINFOHEADER
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));  // positive: rows bottom-up
    Put16(out, 1);                                   // planes
    Put16(out, 24);                                  // bits per pixel
    Put32(out, 0);                                   // BI_RGB
    Put32(out, pixelBytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // Rows are written from the bottom up, matching the positive height, and each pixel's bytes
    // are reversed from RGB888's red, green, blue order.
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            out.push_back(line[3 * x + 2]);  // blue, green, red
            out.push_back(line[3 * x + 1]);
            out.push_back(line[3 * x]);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The stream tests false if opening or writing the file failed.
    return static_cast<bool>(file);
}

}  // namespace corvel
