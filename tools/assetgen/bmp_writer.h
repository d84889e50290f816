// Writes a picture as an uncompressed 24-bit Windows bitmap, bottom-up rows padded to four bytes.
#pragma once

#include <QImage>
#include <string>

namespace corvel {

// False when the file cannot be written.
bool WriteBmp24(const QImage& image, const std::string& path);

}  // namespace corvel
