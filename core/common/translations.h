// The translations of the catalogue, as the build makes them from the
// po/<code>.po files (cmake/po_to_cpp.cmake): each row one entry of a file,
// its English text (msgid), the entry's name where the file names it
// (msgctxt) and its text in that language (msgstr). Only texts.cpp reads
// them; an entry the file lacks, leaves empty or marks fuzzy is not a row.
#pragma once

#include <span>
#include <string_view>

namespace tempovex {

struct TranslationRow {
    std::string_view context;
    std::string_view english;
    std::string_view text;
};

// The rows of po/<code>.po; none for a language without a file.
std::span<const TranslationRow> TranslationRows(std::string_view code);

}  // namespace tempovex
