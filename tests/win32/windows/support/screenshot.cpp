/*
 * Copies a window's rectangle from the screen into a bitmap in memory, repacks the pixels to three
 * bytes each while counting distinct colours, and writes them as a PNG through WIC. The GDI
 * objects are released before the encoding starts, which works from the repacked copy alone. COM
 * must already be initialized on the calling thread. Whatever covers the window on the screen is
 * in the picture too.
 */
#include "tests/win32/windows/support/screenshot.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <wincodec.h>
// clang-format on

#include <set>
#include <vector>

namespace tempovex::testing {

namespace {

// Holds one COM pointer and releases it at the end of the scope, so the early returns below need
// no cleanup of their own.
template <typename T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
    // Lets &factory be passed where a COM call expects the address to write its pointer to.
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

}  // namespace

bool SaveScreenshot(HWND window, const std::wstring& path, int* colours) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return false;

    // From the screen, as the user sees it.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    // Four bytes a pixel leave no padding at the end of a row, so pixel i starts at byte i * 4
    // whatever the width.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(memory, old);
    // GDI may batch its drawing; the flush makes sure the copy has reached bits before they are
    // read directly.
    GdiFlush();

    const auto* pixels = static_cast<const unsigned char*>(bits);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    std::set<unsigned> distinct;
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb[i * 3 + 0] = pixels[i * 4 + 0];  // blue, green, red: 24bppBGR
        rgb[i * 3 + 1] = pixels[i * 4 + 1];
        rgb[i * 3 + 2] = pixels[i * 4 + 2];
        // One number per colour, the unused fourth byte left out: blue 1, green 2, red 3 give
        // 0x030201.
        distinct.insert(pixels[i * 4 + 0] | (pixels[i * 4 + 1] << 8) | (pixels[i * 4 + 2] << 16));
    }
    if (colours) *colours = static_cast<int>(distinct.size());
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    Released<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory)))) {
        return false;
    }
    Released<IWICStream> stream;
    Released<IWICBitmapEncoder> encoder;
    Released<IWICBitmapFrameEncode> frame;
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
        FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(&frame, nullptr)) || FAILED(frame->Initialize(nullptr)) ||
        FAILED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)))) {
        return false;
    }
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The encoder may replace the format with the nearest one it supports. Any other format would
    // misread the three-byte pixels, so that counts as a failure.
    if (FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR)
        return false;
    const UINT stride = static_cast<UINT>(width) * 3;
    // The frame has to be committed before the encoder that contains it.
    return SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), stride,
                                        static_cast<UINT>(rgb.size()), rgb.data())) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace tempovex::testing
