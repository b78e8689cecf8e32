#include "WaveFile.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "AssetList.h"
#include "FileOut.h"

namespace {

// Over the sound as a whole, what rounding to eight bits adds (the written sound against the one
// computed) stays this far below the sound; a sound that would carry more is refused. The
// rounding noise of a busy note lies about 53 dB under full scale whatever the note's level, so
// the margin is the note's own level above that floor: the fill notes, set a little under the
// song's loudness, keep 34 to 37 dB (the high bells least, their loudness being in the partials
// the ear weights most). The floor is where it was when the notes peaked near full scale, and
// stays some 35 LU under the song a parent sets the volume for.
constexpr double kEightBitMarginDb = 33;

uint8_t EightBits(double v) {
    return uint8_t(std::lround(128 + v * 127));
}

void CheckEightBitMargin(const std::vector<double>& samples, const std::string& path) {
    double sound = 0, error = 0;
    for (double s : samples) {
        const double v = std::clamp(s, -1.0, 1.0), written = (EightBits(v) - 128) / 127.0;
        sound += v * v;
        error += (written - v) * (written - v);
    }
    if (error > 0 && 10 * std::log10(sound / error) < kEightBitMarginDb) {
        std::fprintf(stderr, "assetgen: %s: the rounding noise is only %.1f dB below the sound\n",
                     path.c_str(), 10 * std::log10(sound / error));
        std::exit(1);
    }
}

} // namespace

void WriteWave(const std::vector<double>& samples, int bits, const std::string& path) {
    if (bits == 8) CheckEightBitMargin(samples, path);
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
            out.u8(EightBits(v));
        else
            out.u16(uint16_t(int16_t(std::lround(v * 32767))));
    }
    if (dataBytes & 1) out.u8(0);
    out.save(path);
    ListResource(path, "WAVE");
}
