#include "ParentsFiles_win.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>

#include "ParentsSay_win.h"

namespace {

// The dialogs may move the current folder, which holds the book's pages: it is put back.
class CURRENT_FOLDER_KEPT {
  public:
    CURRENT_FOLDER_KEPT() { GetCurrentDirectoryW(MAX_PATH, folder); }
    ~CURRENT_FOLDER_KEPT() { SetCurrentDirectoryW(folder); }
    CURRENT_FOLDER_KEPT(const CURRENT_FOLDER_KEPT&) = delete;
    CURRENT_FOLDER_KEPT& operator=(const CURRENT_FOLDER_KEPT&) = delete;

  private:
    wchar_t folder[MAX_PATH] = {};
};

std::wstring ChooseFile(HWND owner, const std::wstring& filter, const std::wstring& name,
                        bool save) {
    CURRENT_FOLDER_KEPT kept;
    wchar_t file[MAX_PATH] = {};
    std::wcsncpy(file, name.c_str(), MAX_PATH - 1);
    const std::wstring pictures = PicturesFolder();
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = pictures.empty() ? nullptr : pictures.c_str();
    ofn.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (save) {
        ofn.Flags |= OFN_OVERWRITEPROMPT;
        ofn.lpstrDefExt = L"png";
        return GetSaveFileNameW(&ofn) ? file : L"";
    }
    ofn.Flags |= OFN_FILEMUSTEXIST;
    return GetOpenFileNameW(&ofn) ? file : L"";
}

int CALLBACK StartInPictures(HWND hwnd, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED && data) SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

// A file dialog's filter: the name it shows, then its patterns.
std::wstring Filter(PARENTS_TEXT name, const std::wstring& shown, const std::wstring& patterns) {
    return ParentsWords(name) + shown + L'\0' + patterns + L'\0';
}

} // namespace

std::wstring PicturesFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_MYPICTURES, nullptr, SHGFP_TYPE_CURRENT, path)))
        return L"";
    return path;
}

std::wstring DatedPictureName(const std::wstring& title) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t name[MAX_PATH];
    std::swprintf(name, MAX_PATH, L"%ls %04u-%02u-%02u.png", title.c_str(), now.wYear, now.wMonth,
                  now.wDay);
    return name;
}

std::wstring ChoosePictureToSave(HWND owner, const std::wstring& name) {
    return ChooseFile(owner, Filter(TEXT_PNG_PICTURE, L" (*.png)", L"*.png"), name, true);
}

std::wstring ChoosePictureToOpen(HWND owner) {
    return ChooseFile(
        owner,
        Filter(TEXT_PICTURES, L" (PNG, JPEG, BMP, GIF)", L"*.png;*.jpg;*.jpeg;*.bmp;*.gif") +
            Filter(TEXT_ALL_FILES, L"", L"*.*"),
        L"", false);
}

std::wstring ChooseFolder(HWND owner) {
    CURRENT_FOLDER_KEPT kept;
    const std::wstring pictures = PicturesFolder();
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    const std::wstring title = ParentsWords(TEXT_CHOOSE_FOLDER);
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
    info.lpfn = StartInPictures;
    info.lParam = pictures.empty() ? 0 : reinterpret_cast<LPARAM>(pictures.c_str());
    LPITEMIDLIST item = SHBrowseForFolderW(&info);
    if (!item) return L"";
    wchar_t path[MAX_PATH] = {};
    const BOOL found = SHGetPathFromIDListW(item, path);
    CoTaskMemFree(item);
    return found ? path : L"";
}

std::wstring ShownPath(const std::wstring& path) {
    // Wine's kernel32 has it, Windows's has not: looked up, never imported. The name comes in
    // the Unix code page, UTF-8 here, on the process heap.
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    using UNIX_FILE_NAME = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UNIX_FILE_NAME>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "wine_get_unix_file_name")));
    using FINAL_PATH = DWORD(WINAPI*)(HANDLE, wchar_t*, DWORD, DWORD);
    const auto finalPath = reinterpret_cast<FINAL_PATH>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "GetFinalPathNameByHandleW")));
    if (!unixName || !finalPath) return path;
    // The name by itself leads through Wine's links ("wineprefix/dosdevices/c:/users/anna/
    // Pictures/..."); the file's final path is where the links end, on drive Z: outside the
    // prefix ("\\?\Z:\home\anna\Pictures\...").
    std::wstring windowsPath = path;
    HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        wchar_t final[MAX_PATH * 2] = {};
        const DWORD n = finalPath(file, final, MAX_PATH * 2, 0);
        CloseHandle(file);
        if (n > 0 && n < MAX_PATH * 2)
            windowsPath = std::wcsncmp(final, L"\\\\?\\", 4) == 0 ? final + 4 : final;
    }
    char* name = unixName(windowsPath.c_str());
    if (!name) return path;
    std::wstring shown(MAX_PATH * 4, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, name, -1, &shown[0], int(shown.size()));
    HeapFree(GetProcessHeap(), 0, name);
    return n > 0 ? shown.c_str() : path;
}

std::wstring FileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
