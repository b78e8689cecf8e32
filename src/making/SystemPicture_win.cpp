// Pictures through the Windows Imaging Component (windowscodecs, through COM): Windows's own PNG,
// JPEG, BMP and GIF decoders, which Windows Update keeps. The file is opened by its wide path and
// read through a stream of ours, which notes a decoder asking for bytes past the end: some
// decoders draw a cut-short picture's missing part in black or grey without a word, the others
// fail without saying why.
#include "making/SystemPicture.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "making/PictureDecoding.h"

namespace {

// Rows copied at a time: the decoders' pixels never pass through memory whole a second time.
constexpr int BAND_ROWS = 64;

// A COM pointer that releases what it holds.
template <class T> class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (p) p->Release();
    }
    T** Out() { return &p; }
    T* operator->() const { return p; }
    T* Get() const { return p; }

  private:
    T* p = nullptr;
};

// COM on this thread for as long as a picture is read: the parents' program has it already (its
// file dialogs), the page tool does not.
class ComUse {
  public:
    ComUse() : result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;
    ~ComUse() {
        if (SUCCEEDED(result)) CoUninitialize();
    }

  private:
    HRESULT result;
};

// The open file as the decoder reads it. It lives on the reader's stack and outlives every
// decoder that holds it, so its count of references only keeps COM's rules.
class FileStream : public IStream {
  public:
    FileStream(HANDLE file, uint64_t size) : file(file), size(size) {}
    // A read asked for bytes past the end: a decoder that then fails found the file cut short.
    bool CameShort() const { return cameShort; }
    // A read started at the end: a decoder that still succeeds has drawn what was missing.
    bool RanOut() const { return ranOut; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_ISequentialStream || iid == IID_IStream) {
            *out = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    HRESULT STDMETHODCALLTYPE Read(void* data, ULONG n, ULONG* read) override {
        if (position >= size && n > 0) ranOut = true;
        DWORD got = 0;
        if (!ReadFile(file, data, n, &got, nullptr)) return STG_E_READFAULT;
        position += got;
        if (got < n) cameShort = true;
        if (read) *read = got;
        return got == n ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* at) override {
        LARGE_INTEGER now;
        if (!SetFilePointerEx(file, move, &now, origin)) return STG_E_INVALIDFUNCTION;
        position = uint64_t(now.QuadPart);
        if (at) at->QuadPart = position;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override {
        *stat = STATSTG{};
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = size;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override {
        return STG_E_ACCESSDENIED;
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                                     ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

  private:
    HANDLE file;
    uint64_t size, position = 0;
    ULONG references = 1;
    bool cameShort = false, ranOut = false;
};

// The file, closed when the reader is done.
class OpenedFile {
  public:
    explicit OpenedFile(const std::wstring& path)
        : handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {}
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    HANDLE Get() const { return handle; }

  private:
    HANDLE handle;
};

// Why the decoder stopped, in words.
PictureVerdict Refusal(HRESULT result, const FileStream& stream) {
    if (stream.RanOut() || (FAILED(result) && stream.CameShort())) return CutShort();
    switch (result) {
    case WINCODEC_ERR_COMPONENTNOTFOUND:
    case WINCODEC_ERR_UNKNOWNIMAGEFORMAT:
        return Unreadable("it is not a PNG, JPEG, BMP or GIF picture");
    case WINCODEC_ERR_FRAMEMISSING:
        return Unreadable("it holds no picture");
    case E_OUTOFMEMORY:
        return {PictureRefusal::TOO_LARGE, ""};
    default:
        char code[16];
        std::snprintf(code, sizeof code, "%08lX", static_cast<unsigned long>(result));
        return Unreadable(std::string("it is damaged (the decoder of Windows says 0x") + code +
                          ")");
    }
}

// The pixel formats whose rows are taken as the decoder gives them (Wine's JPEG decoder gives
// blue, green, red), and their layouts; every other is converted to straight blue, green, red and
// alpha. An 8-bit grey picture is grey; every other is colour (a grey one of 1, 2, 4 or 16 bits
// then keeps no colours): Wine's converter has no way from those to 8-bit grey.
struct TakenFormat {
    const GUID& format;
    PIXEL_LAYOUT layout;
    UINT bytes; // a pixel
};
const TakenFormat TAKEN[] = {{GUID_WICPixelFormat8bppGray, PIXELS_GREY, 1},
                             {GUID_WICPixelFormat24bppBGR, PIXELS_BGR, 3},
                             {GUID_WICPixelFormat32bppBGRA, PIXELS_BGRA, 4}};

// The first frame, band by band, into the picture.
HRESULT KeepFrame(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, Picture& picture,
                  PictureVerdict& verdict) {
    UINT w = 0, h = 0;
    HRESULT result = frame->GetSize(&w, &h);
    if (FAILED(result)) return result;
    verdict = SizeRefusal(w, h);
    if (verdict.Refused()) return S_OK;
    WICPixelFormatGUID format{};
    result = frame->GetPixelFormat(&format);
    if (FAILED(result)) return result;
    const TakenFormat* taken =
        std::find_if(std::begin(TAKEN), std::end(TAKEN),
                     [&](const TakenFormat& t) { return t.format == format; });
    IWICBitmapSource* source = frame;
    ComPtr<IWICFormatConverter> converter;
    if (taken == std::end(TAKEN)) {
        taken = &TAKEN[std::size(TAKEN) - 1]; // straight blue, green, red and alpha
        result = factory->CreateFormatConverter(converter.Out());
        if (SUCCEEDED(result))
            result = converter->Initialize(frame, taken->format, WICBitmapDitherTypeNone, nullptr,
                                           0.0, WICBitmapPaletteTypeCustom);
        if (FAILED(result)) return result;
        source = converter.Get();
    }

    const int width = int(w), height = int(h);
    const bool grey = taken->layout == PIXELS_GREY;
    StartPicture(picture, width, height, !grey);
    const UINT stride = w * taken->bytes;
    std::vector<BYTE> band(grey ? 0 : size_t(stride) * BAND_ROWS);
    for (int y = 0; y < height; y += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, height - y);
        const WICRect rect{0, y, width, rows};
        // A grey band goes straight into the picture's brightness.
        BYTE* out = grey ? &picture.grey[size_t(y) * w] : band.data();
        result = source->CopyPixels(&rect, stride, stride * UINT(rows), out);
        if (FAILED(result)) return result;
        if (!grey)
            for (int row = 0; row < rows; ++row)
                KeepRow(picture, y + row, &band[size_t(row) * stride], taken->layout);
    }
    FinishPicture(picture);
    return S_OK;
}

} // namespace

PictureVerdict ReadSystemPicture(const std::filesystem::path& path, Picture& picture) {
    const OpenedFile file(path.wstring());
    LARGE_INTEGER size{};
    if (file.Get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.Get(), &size))
        return {PictureRefusal::CANNOT_BE_OPENED, ""};
    if (size.QuadPart == 0) return {PictureRefusal::EMPTY, ""};
    FileStream stream(file.Get(), uint64_t(size.QuadPart));

    const ComUse com;
    ComPtr<IWICImagingFactory> factory;
    HRESULT result =
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()));
    if (FAILED(result))
        return Unreadable("Windows has no picture decoders here (the Windows Imaging Component)");
    PictureVerdict verdict;
    {
        ComPtr<IWICBitmapDecoder> decoder;
        ComPtr<IWICBitmapFrameDecode> frame;
        result = factory->CreateDecoderFromStream(&stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                  decoder.Out());
        UINT frames = 0;
        if (SUCCEEDED(result)) result = decoder->GetFrameCount(&frames);
        if (SUCCEEDED(result) && frames == 0) result = WINCODEC_ERR_FRAMEMISSING;
        if (SUCCEEDED(result)) result = decoder->GetFrame(0, frame.Out());
        if (SUCCEEDED(result)) result = KeepFrame(factory.Get(), frame.Get(), picture, verdict);
    }
    if (FAILED(result) || stream.RanOut()) return Refusal(result, stream);
    return verdict;
}
