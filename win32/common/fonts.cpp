#include "win32/common/fonts.h"

#include <cmath>
#include <cwchar>

namespace tempovex {

LOGFONTW FontLook(const Font& font, UINT dpi) {
    LOGFONTW look{};
    // A negative height asks for the character height without the leading:
    // the point size as Windows measures it.
    look.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    look.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    look.lfItalic = font.italic;
    look.lfUnderline = font.underline;
    look.lfCharSet = DEFAULT_CHARSET;
    look.lfOutPrecision = OUT_DEFAULT_PRECIS;
    look.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    look.lfQuality = DEFAULT_QUALITY;
    // The family tells the font mapper what to take where the named font is
    // missing: a sans serif or a serif of its own.
    const bool serif = font.family == FontFamily::Serif;
    look.lfPitchAndFamily = VARIABLE_PITCH | (serif ? FF_ROMAN : FF_SWISS);
    std::wcsncpy(look.lfFaceName, serif ? L"Times New Roman" : L"MS Sans Serif", LF_FACESIZE - 1);
    return look;
}

HFONT FontSet::Get(const Font& font, UINT dpi) {
    const Key key{
        static_cast<int>(font.family), font.points, font.bold, font.italic, font.underline, dpi};
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    const LOGFONTW look = FontLook(font, dpi);
    HFONT made = CreateFontIndirectW(&look);
    fonts_.emplace(key, made);
    return made;
}

void FontSet::Clear() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    fonts_.clear();
}

}  // namespace tempovex
