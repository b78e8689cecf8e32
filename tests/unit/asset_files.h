// Reading back what the asset generator wrote: whole files, bitmaps and wave sounds.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::string AssetPath(const std::string& name) {
    return std::string(PIGMENTIA_ASSET_DIR) + "/" + name;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(f);
    }
    return bytes;
}

inline uint32_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return at + 2 <= b.size() ? uint32_t(b[at] | b[at + 1] << 8) : 0;
}
inline uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

struct Rgb8 {
    uint8_t r, g, b;
    bool operator==(const Rgb8& o) const { return r == o.r && g == o.g && b == o.b; }
};

// An uncompressed bottom-up Windows bitmap of 1, 8 or 24 bits per pixel.
struct BitmapFile {
    std::vector<uint8_t> bytes;
    bool valid = false;
    int width = 0, height = 0, bits = 0;

    explicit BitmapFile(const std::string& path) : bytes(ReadBytes(path)) {
        if (bytes.size() < 54 || Le32(bytes, 14) != 40 || Le32(bytes, 30) != 0) return;
        width = int(Le32(bytes, 18));
        height = int(Le32(bytes, 22));
        bits = int(Le16(bytes, 28));
        valid = Le32(bytes, 2) == bytes.size() && Le16(bytes, 26) == 1 && width > 0 && height > 0 &&
                Le32(bytes, 10) + size_t(RowBytes()) * height <= bytes.size();
    }
    int RowBytes() const { return (width * bits + 31) / 32 * 4; }
    // y counted from the top.
    Rgb8 Pixel(int x, int y) const {
        size_t row = Le32(bytes, 10) + size_t(height - 1 - y) * RowBytes();
        if (bits == 24)
            return Rgb8{bytes[row + 3 * x + 2], bytes[row + 3 * x + 1], bytes[row + 3 * x]};
        int index = bits == 8 ? bytes[row + x] : (bytes[row + x / 8] >> (7 - x % 8)) & 1;
        size_t entry = 14 + 40 + 4 * size_t(index);
        return Rgb8{bytes[entry + 2], bytes[entry + 1], bytes[entry]};
    }
};

// A PCM wave file, samples scaled to -1..1.
struct WaveFile {
    bool valid = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples;

    explicit WaveFile(const std::string& path) {
        std::vector<uint8_t> b = ReadBytes(path);
        if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
            std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
            return;
        for (size_t at = 12; at + 8 <= b.size();) {
            std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
            size_t size = Le32(b, at + 4), body = at + 8;
            if (body + size > b.size()) return;
            if (id == "fmt ") {
                format = int(Le16(b, body));
                channels = int(Le16(b, body + 2));
                rate = int(Le32(b, body + 4));
                bits = int(Le16(b, body + 14));
            } else if (id == "data") {
                for (size_t i = 0; bits == 8 && i < size; ++i)
                    samples.push_back((b[body + i] - 128) / 128.0);
                for (size_t i = 0; bits == 16 && i + 1 < size; i += 2)
                    samples.push_back(int16_t(Le16(b, body + i)) / 32768.0);
                valid = format != 0;
            }
            at = body + size + (size & 1);
        }
    }
};
