// Writes mono 16-bit PCM WAVE files.
#pragma once

#include <string>
#include <vector>

namespace corvel {

// `samples` in -1..1; values beyond are clamped. False when the file cannot be written.
bool WriteWav16(const std::vector<float>& samples, int sampleRate, const std::string& path);

}  // namespace corvel
