#include "WaveFile.h"
#include <algorithm>
#include <cmath>
#include "AssetList.h"
#include "FileOut.h"

void WriteWave(const std::vector<double>& samples, int bits, const std::string& path) {
    uint32_t bytesPerSample = uint32_t(bits / 8);
    uint32_t dataBytes = uint32_t(samples.size()) * bytesPerSample;
    ByteWriter out;
    out.bytes("RIFF", 4);
    out.u32(36 + dataBytes + (dataBytes & 1));
    out.bytes("WAVE", 4);
    out.bytes("fmt ", 4);
    out.u32(16);
    out.u16(1); // PCM
    out.u16(1); // mono
    out.u32(kSampleRate);
    out.u32(kSampleRate * bytesPerSample);
    out.u16(uint16_t(bytesPerSample));
    out.u16(uint16_t(bits));
    out.bytes("data", 4);
    out.u32(dataBytes);
    for (double s : samples) {
        double v = std::clamp(s, -1.0, 1.0);
        if (bits == 8)
            out.u8(uint8_t(std::lround(128 + v * 127)));
        else
            out.u16(uint16_t(int16_t(std::lround(v * 32767))));
    }
    if (dataBytes & 1) out.u8(0);
    out.save(path);
    ListResource(path, "WAVE");
}
