// The few facts the engine needs from a WAV file, and the writer the sound tool uses. Only plain PCM is read.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vr {

struct WavInfo {
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int32_t bitsPerSample = 0;
    uint32_t dataOffset = 0;  // where the samples begin in the file
    uint32_t dataBytes = 0;

    double Seconds() const;
};

// Reads the header; the bytes may stop anywhere after the start of the sample data.
std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes);
// Reads only the first few kilobytes of the file.
std::optional<WavInfo> ReadWavInfoFromFile(const std::string& path);

std::vector<uint8_t> EncodeWav(std::span<const int16_t> monoSamples, int32_t sampleRate);

}  // namespace vr
