/*
 * Reads the layout of a PCM WAV file by walking its chunks, and writes mono 16-bit samples as a
 * complete WAV in memory. Reading yields only the format and where the samples lie, never the
 * samples themselves, so the head of a file is enough.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>

namespace vr {
namespace {

constexpr uint16_t kPcmFormat = 1;
// A file whose data chunk begins beyond this many bytes is reported as having no info.
constexpr size_t kHeaderReadBytes = 4096;

// Little-endian, with no bounds check: the caller makes sure that four bytes are there. The top
// byte is widened first, as shifting it as an int could reach the sign bit.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Checks the bounds itself, so input that is too short just fails to match.
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

double WavInfo::Seconds() const {
    uint32_t frameBytes = static_cast<uint32_t>(channels * bitsPerSample / 8);
    if (frameBytes == 0 || sampleRate <= 0) return 0;
    // Whole-number division drops an incomplete last frame. Stereo at 16 bits has frames of 4
    // bytes.
    return static_cast<double>(dataBytes / frameBytes) / sampleRate;
}

std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes) {
    if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        uint32_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size() || U16(bytes, body) != kPcmFormat) return std::nullopt;
            info.channels = U16(bytes, body + 2);
            info.sampleRate = static_cast<int32_t>(U32(bytes, body + 4));
            info.bitsPerSample = U16(bytes, body + 14);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample % 8 == 0;
        } else if (Tag(bytes, at, "data")) {
            // The format must come before the data, or the samples could not be described.
            if (!haveFormat) return std::nullopt;
            info.dataOffset = static_cast<uint32_t>(body);
            // The size is the header's word and may run past the bytes given, as it does when only
            // the head was read.
            info.dataBytes = size;
            return info;
        }
        // Chunks are padded to even sizes: one of 5 bytes at 12 is followed by the next at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<WavInfo> ReadWavInfoFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> head(kHeaderReadBytes);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(file.gcount()));
    return ReadWavInfo(head);
}

std::vector<uint8_t> EncodeWav(std::span<const int16_t> monoSamples, int32_t sampleRate) {
    auto dataBytes = static_cast<uint32_t>(monoSamples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kPcmFormat);
    Put16(out, 1);
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, followed by the bytes per frame and the bits per sample.
    Put32(out, static_cast<uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : monoSamples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace vr
