// What every fuzz target shares: a check that stops the run with a readable
// account of the broken property, and a reader for the fuzz bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace tempovex::fuzz {

// Printable form of a text for the account of a failure: control bytes and
// bytes beyond ASCII are written as \xNN so the input can be read off.
inline std::string Shown(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A double with every digit needed to tell it from its neighbours.
inline std::string Shown(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

[[noreturn]] inline void Fail(const char* file, int line, const char* condition,
                              const std::string& detail) {
    std::fprintf(stderr, "\n%s:%d: property broken: %s\n  %s\n", file, line, condition,
                 detail.c_str());
    std::fflush(stderr);
    // libFuzzer saves the input as a crash artifact on abort.
    std::abort();
}

// Reads the fuzz bytes front to back; past the end every read gives zeros,
// so any input, however short, is a valid case.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // The next eight bytes as the bits of a double (any value: subnormals,
    // infinities and NaNs included).
    double RawDouble() {
        std::uint8_t bits[sizeof(double)] = {};
        for (auto& b : bits) b = Byte();
        double value;
        std::memcpy(&value, bits, sizeof value);
        return value;
    }

    // Everything not read yet.
    std::string_view Rest() {
        const std::size_t from = pos_ < size_ ? pos_ : size_;
        pos_ = size_;
        return {reinterpret_cast<const char*>(data_ + from), size_ - from};
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace tempovex::fuzz

// Stops the run when a property does not hold; detail is a std::string
// expression built only when it fails.
#define FUZZ_CHECK(condition, detail)                                                       \
    do {                                                                                    \
        if (!(condition)) ::tempovex::fuzz::Fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (false)
