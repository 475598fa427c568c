// Prints the fields of a program's version resource, one "Name=Value" line
// each, in the resource's first language, as Windows reads them:
//   version_fields.exe PROGRAM.exe NAME...
// A field the resource lacks is printed as "Name" alone; no resource at all
// ends with status 1.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty()) out.pop_back();
    return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: version_fields PROGRAM.exe NAME...\n", stderr);
        return 2;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
    std::vector<unsigned char> info(size);
    if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, info.data())) {
        std::fputs("no version resource\n", stderr);
        return 1;
    }
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation)) {
        std::fputs("no translation in the version resource\n", stderr);
        return 1;
    }
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translations->language,
             translations->codePage);
    for (int i = 2; i < argc; ++i) {
        const std::wstring key = std::wstring(block) + argv[i];
        wchar_t* text = nullptr;
        UINT chars = 0;
        const std::string name = Utf8(argv[i], -1);
        if (VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &chars)) {
            // The count may or may not take in the closing zero.
            while (chars > 0 && text[chars - 1] == L'\0') --chars;
            std::printf("%s=%s\n", name.c_str(), Utf8(text, static_cast<int>(chars)).c_str());
        } else {
            std::printf("%s\n", name.c_str());
        }
    }
    return 0;
}
