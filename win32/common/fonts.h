// The layout's fonts as Windows fonts: MS Sans Serif and Times New Roman by
// name, in the point sizes given, at the DPI of the window that shows them.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "core/common/form.h"

namespace tempovex {

LOGFONTW FontLook(const Font& font, UINT dpi);

// The fonts one window uses, each made once for its DPI and released
// together when the DPI changes or the window goes.
class FontSet {
  public:
    FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet() { Clear(); }

    HFONT Get(const Font& font, UINT dpi);
    void Clear();

  private:
    using Key = std::tuple<int, double, bool, bool, bool, UINT>;
    std::map<Key, HFONT> fonts_;
};

}  // namespace tempovex
