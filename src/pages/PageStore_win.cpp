// Loading and saving the page files of the current directory, and telling the child's grown-up
// when a page cannot be loaded or its colouring cannot be kept.
#include "base/App_win.h"
#include "base/Services_win.h"
#include "pages/KeptPages.h"
#include "pages/PageMemory.h"
#include "pages/PageStore.h"
#include "pages/ReplacementFile.h"
#include "pages/UnsavedPages.h"
#include "resources/resource.h"

#include <new>
#include <string>

namespace {

class PAGE_FILE_SOURCE : public PAGE_SOURCE {
  public:
    explicit PAGE_FILE_SOURCE(HANDLE hFile) : hFile(hFile) {}

    uint64_t Size() override {
        LARGE_INTEGER size;
        return GetFileSizeEx(hFile, &size) ? static_cast<uint64_t>(size.QuadPart) : 0;
    }

    int ReadAt(uint64_t offset, void* buffer, uint32_t bytes) override {
        LARGE_INTEGER position;
        position.QuadPart = static_cast<LONGLONG>(offset);
        DWORD read = 0;
        return SetFilePointerEx(hFile, position, nullptr, FILE_BEGIN) &&
               ReadFile(hFile, buffer, bytes, &read, nullptr) && read == bytes;
    }

  private:
    HANDLE hFile;
};

void ShowPageMessage(const wchar_t* text, UINT icon) {
    MessageBoxW(hWndMain, text, LoadResString(IDS_APPNAME, 1), MB_OK | icon);
}

bool bNotKeptTold = false; // the user has heard in this run that wiped pages are not kept

} // namespace

int LoadPage(const char* path) {
    // A page that could not be saved comes back as the child left it, not as its file holds it.
    if (TakeUnsavedPage(PageStore, path)) return 1;
    HANDLE hFile = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        // The file's name (a name of the book's, in the system's code page) where the text has %s.
        std::wstring text = LoadResString(IDS_FILEMISSING, 0);
        wchar_t name[MAX_PATH] = {};
        MultiByteToWideChar(CP_ACP, 0, path, -1, name, MAX_PATH);
        if (const size_t at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, name);
        ShowPageMessage(text.c_str(), MB_ICONEXCLAMATION);
        return 0;
    }
    PAGE_FILE_SOURCE source(hFile);
    const int loaded = LoadPageFrom(PageStore, source);
    CloseHandle(hFile);
    if (!loaded) ShowPageMessage(LoadResString(IDS_NOTAPAGE, 0), 0);
    return loaded;
}

int SavePage(const char* path) {
    {
        REPLACEMENT_FILE file(path);
        if (file.Begin() &&
            WritePageFile(file, PageStore.bmfPage, PageStore.bmiPage, PageStore.lpDib) &&
            file.Commit()) {
            ForgetUnsavedPage(path);
            return 1;
        }
    }
    if (HoldUnsavedPage(PageStore, path))
        ShowPageMessage(LoadResString(IDS_CANNOTSAVE, 0), MB_ICONEXCLAMATION);
    return 0;
}

int KeepPageBeforeWipe(const char* path) {
    if (!PageStore.lpDib || !HoldsColouring(PageStore.lpDib)) return 1;
    bool bKept = false;
    try {
        PAGE_MEMORY_SINK page;
        bKept = WritePageFile(page, PageStore.bmfPage, PageStore.bmiPage, PageStore.lpDib) &&
                !KeepPage(path, page.bytes, KeptTimeNow()).empty();
    } catch (const std::bad_alloc&) { // no memory for the copy: not kept, as on a full disk
    }
    if (!bKept && !bNotKeptTold) {
        bNotKeptTold = true;
        ShowPageMessage(LoadResString(IDS_CANNOTKEEP, 0), MB_ICONEXCLAMATION);
    }
    return bKept;
}
