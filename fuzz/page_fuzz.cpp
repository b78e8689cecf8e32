// Arbitrary bytes as a page file. Whatever the reader accepts must be drawn exactly as the file
// says: its pixels are the file's own bits or bytes where its header puts them, clear of the
// headers and the colour table; it writes back in the one form the program writes, with every
// field that is carried along unchanged; and that file reads back to the same headers and pixels
// and writes back to the same bytes. Nothing may crash or read outside the input.
#include "pages/PageMemory.h"
#include "pages/PageStore.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct PAGE {
    PAGE_FILE_HEADER bmf;
    PAGE_INFO bmi;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(PAGE_PIXEL_BYTES);
};

bool Read(const uint8_t* data, size_t size, PAGE* page) {
    // An exact copy: AddressSanitizer sees a read past the end of the input.
    PAGE_MEMORY_SOURCE source({data, data + size});
    return ReadPageFile(source, PagePalette, &page->bmf, &page->bmi, page->pixels.data());
}

void Check(bool condition) {
    if (!condition) std::abort();
}

std::vector<uint8_t> Written(const PAGE& page) {
    PAGE_MEMORY_SINK sink;
    Check(WritePageFile(sink, page.bmf, page.bmi, page.pixels.data()) == 1);
    return sink.bytes;
}

template <class T> T Field(const uint8_t* file, size_t offset) {
    T value;
    std::memcpy(&value, file + offset, sizeof value);
    return value;
}

// The accepted input's pixels, taken from where its own header puts them.
void CheckPixelsAreTheFiles(const uint8_t* data, size_t size, const PAGE& page) {
    const uint16_t bitCount = Field<uint16_t>(data, 28);
    const uint32_t offBits = Field<uint32_t>(data, 10);
    Check(Field<uint16_t>(data, 26) == 1 && (bitCount == 1 || bitCount == 8));
    Check(offBits >= 14 + 40 + 4u * (1u << bitCount));
    const uint32_t rowBytes = bitCount == 1 ? 84 : PAGE_WIDTH;
    Check(uint64_t{offBits} + uint64_t{rowBytes} * PAGE_HEIGHT <= size);
    for (uint32_t row = 0; row < PAGE_HEIGHT; ++row) {
        const uint8_t* in = data + offBits + row * rowBytes;
        const uint8_t* out = page.pixels.data() + row * PAGE_WIDTH;
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            const int want = bitCount == 8                 ? in[x]
                             : in[x / 8] & (0x80 >> x % 8) ? COLOR_PAPER
                                                           : COLOR_OUTLINE;
            Check(out[x] == want);
        }
    }
}

// The form the program writes: the layout fields as this file holds them, the carried fields and
// the colour table's fourth bytes as the input held them, and the palette's colours.
void CheckWrittenForm(const uint8_t* data, const std::vector<uint8_t>& file) {
    Check(file.size() == PAGE_FILE_BYTES);
    const uint8_t* f = file.data();
    Check(Field<uint16_t>(f, 0) == PAGE_FILE_TYPE && Field<uint32_t>(f, 2) == PAGE_FILE_BYTES);
    Check(Field<uint32_t>(f, 10) == PAGE_HEADER_BYTES && Field<uint32_t>(f, 14) == 40);
    Check(Field<int32_t>(f, 18) == PAGE_WIDTH && Field<int32_t>(f, 22) == PAGE_HEIGHT);
    Check(Field<uint16_t>(f, 26) == 1 && Field<uint16_t>(f, 28) == 8);
    Check(Field<uint32_t>(f, 30) == 0 && Field<uint32_t>(f, 34) == PAGE_PIXEL_BYTES);
    Check(Field<uint32_t>(f, 46) == 0);
    Check(std::memcmp(f + 6, data + 6, 4) == 0);   // page-blank flag, bfReserved2
    Check(std::memcmp(f + 38, data + 38, 8) == 0); // pixels per metre
    Check(std::memcmp(f + 50, data + 50, 4) == 0); // biClrImportant
    for (int i = 0; i < 256; ++i) {
        const uint8_t* entry = f + 54 + 4 * i;
        Check(entry[3] == data[54 + 4 * i + 3]);
        Check(entry[0] == PagePalette[i].blue && entry[1] == PagePalette[i].green &&
              entry[2] == PagePalette[i].red);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PAGE_STORE store;
    static const int bPalette = BuildPalette(store);
    (void)bPalette;
    PAGE first;
    if (!Read(data, size, &first)) return 0;
    CheckPixelsAreTheFiles(data, size, first);

    const std::vector<uint8_t> file = Written(first);
    CheckWrittenForm(data, file);

    PAGE second;
    Check(Read(file.data(), file.size(), &second));
    Check(std::memcmp(&second.bmf, file.data(), sizeof second.bmf) == 0);
    Check(std::memcmp(&second.bmi, file.data() + sizeof second.bmf, sizeof second.bmi) == 0);
    Check(second.pixels == first.pixels);
    Check(Written(second) == file);
    return 0;
}
