// libFuzzer's mutations for page files. Every decision of the page reader lies in the first 1078
// bytes, but a page is 38702 or 304678 bytes long, so a mutation anywhere in the file would hardly
// ever touch them: three mutations in four change only the headers and the colour table; the
// fourth may change anything, the file's length too.
#include "pages/PageFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    if (seed % 4 == 0 || size <= PAGE_HEADER_BYTES) return LLVMFuzzerMutate(data, size, maxSize);
    // A shorter result leaves the old bytes behind it: the length stays.
    LLVMFuzzerMutate(data, PAGE_HEADER_BYTES, PAGE_HEADER_BYTES);
    return size;
}
