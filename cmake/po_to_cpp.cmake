# Turns the translations in gettext .po files into the C++ table that
# core/common/translations.h declares, so that the program needs no gettext
# at run time on either system.
#
#   cmake -DPO_FILES=po/de.po|po/fr.po -DOUTPUT=translations.cpp -P po_to_cpp.cmake
#
# A file's name is its language's code. The script stops with the file and
# line at fault on a line it cannot read, an escape C++ would read otherwise
# than gettext, a second entry of the same msgctxt and msgid, plural forms
# (no entry of the program has any), and a translation whose places "{0}",
# "{1}" are not those of its English. An entry with an empty msgstr or
# marked fuzzy is left out: the program shows its English.
cmake_minimum_required(VERSION 3.21)

if(NOT DEFINED PO_FILES OR NOT DEFINED OUTPUT)
    message(FATAL_ERROR "po_to_cpp.cmake needs -DPO_FILES=a.po|b.po and -DOUTPUT=file.cpp")
endif()
string(REPLACE "|" ";" po_files "${PO_FILES}")

# CMake lists split at ";" and keep "[...]" together: those characters are
# held as control characters while the file is read line by line.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)

function(po_fail file line what)
    message(FATAL_ERROR "${file}:${line}: ${what}")
endfunction()

# The places "{0}".."{9}" of a text, sorted, as one string.
function(po_places text out)
    string(REGEX MATCHALL "{[0-9]}" places "${text}")
    if(places)
        list(SORT places)
        list(REMOVE_DUPLICATES places)
    endif()
    string(JOIN " " joined ${places})
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# The text between the quotes of a po string, checked to hold only the
# escapes C++ reads as gettext does.
function(po_string file line quoted out)
    if(NOT quoted MATCHES "^\"(.*)\"[ \t]*$")
        po_fail("${file}" "${line}" "expected a quoted string, found: ${quoted}")
    endif()
    set(inner "${CMAKE_MATCH_1}")
    set(rest "${inner}")
    string(REPLACE "\\\\" "" rest "${rest}")
    foreach(escape "\\n" "\\t" "\\\"")
        string(REPLACE "${escape}" "" rest "${rest}")
    endforeach()
    string(FIND "${rest}" "\\" backslash)
    string(FIND "${rest}" "\"" quote)
    if(NOT backslash EQUAL -1)
        po_fail("${file}" "${line}" "an escape other than \\n, \\t, \\\" or \\\\ in: ${quoted}")
    endif()
    if(NOT quote EQUAL -1)
        po_fail("${file}" "${line}" "a quotation mark that is not escaped in: ${quoted}")
    endif()
    set(${out} "${inner}" PARENT_SCOPE)
endfunction()

set(tables "")
set(lookups "")
foreach(po IN LISTS po_files)
    get_filename_component(code "${po}" NAME_WE)
    if(NOT code MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "${po}: a translation's file is named by its language's code, as de.po")
    endif()
    if(NOT EXISTS "${po}")
        message(FATAL_ERROR "${po}: no such file")
    endif()
    file(READ "${po}" content)
    string(REPLACE "\r" "" content "${content}")
    string(REPLACE ";" "${semicolon}" content "${content}")
    string(REPLACE "[" "${open_bracket}" content "${content}")
    string(REPLACE "]" "${close_bracket}" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    # A last empty line, so that the last entry ends as the others do.
    list(APPEND lines "")

    set(rows "")
    set(seen "")
    set(count 0)
    set(number 0)
    # The entry being read: which part a continuing string adds to.
    set(part "")
    set(ctx "")
    set(id "")
    set(str "")
    set(has_id FALSE)
    set(has_str FALSE)
    set(fuzzy FALSE)
    set(start 0)
    set(header_done FALSE)
    foreach(raw IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(STRIP "${raw}" text)
        set(ends FALSE)
        if(text STREQUAL "" OR text MATCHES "^#" OR text MATCHES "^msgctxt[ \t]")
            set(ends TRUE)
        elseif(text MATCHES "^msgid[ \t]" AND has_str)
            set(ends TRUE)
        endif()
        if(ends AND (has_id OR has_str OR NOT ctx STREQUAL ""))
            if(NOT has_id OR NOT has_str)
                po_fail("${po}" "${start}" "an entry needs both a msgid and a msgstr")
            endif()
            if(id STREQUAL "")
                if(header_done OR NOT ctx STREQUAL "")
                    po_fail("${po}" "${start}" "an entry with an empty msgid other than the header")
                endif()
                set(header_done TRUE)
            else()
                set(key "${ctx}|${id}")
                string(REPLACE ";" "," key_item "${key}")
                if(key_item IN_LIST seen)
                    po_fail("${po}" "${start}" "a second entry of the same msgctxt and msgid")
                endif()
                list(APPEND seen "${key_item}")
                set(header_done TRUE)
                if(NOT str STREQUAL "" AND NOT fuzzy)
                    po_places("${id}" id_places)
                    po_places("${str}" str_places)
                    if(NOT id_places STREQUAL str_places)
                        po_fail("${po}" "${start}"
                            "the translation has the places \"${str_places}\" where the English has \"${id_places}\"")
                    endif()
                    string(APPEND rows "    {\"${ctx}\", \"${id}\", \"${str}\"},\n")
                    math(EXPR count "${count} + 1")
                endif()
            endif()
            set(part "")
            set(ctx "")
            set(id "")
            set(str "")
            set(has_id FALSE)
            set(has_str FALSE)
            set(fuzzy FALSE)
        endif()

        if(text STREQUAL "")
            continue()
        endif()
        if(text MATCHES "^#")
            if(text MATCHES "^#,.*fuzzy")
                set(fuzzy TRUE)
            endif()
            if(text MATCHES "^#~")
                # An entry kept by msgmerge that the template no longer has.
                continue()
            endif()
            continue()
        endif()
        if(start EQUAL 0 OR (NOT has_id AND NOT has_str AND ctx STREQUAL ""))
            set(start ${number})
        endif()
        if(text MATCHES "^msgid_plural[ \t]" OR text MATCHES "^msgstr\\[")
            po_fail("${po}" "${number}" "plural forms: no entry of the program has any")
        elseif(text MATCHES "^msgctxt[ \t]+(.*)$")
            po_string("${po}" "${number}" "${CMAKE_MATCH_1}" ctx)
            set(part ctx)
            set(start ${number})
        elseif(text MATCHES "^msgid[ \t]+(.*)$")
            if(has_id)
                po_fail("${po}" "${number}" "a second msgid in one entry")
            endif()
            po_string("${po}" "${number}" "${CMAKE_MATCH_1}" id)
            set(has_id TRUE)
            set(part id)
        elseif(text MATCHES "^msgstr[ \t]+(.*)$")
            if(NOT has_id)
                po_fail("${po}" "${number}" "a msgstr without its msgid")
            endif()
            if(has_str)
                po_fail("${po}" "${number}" "a second msgstr in one entry")
            endif()
            po_string("${po}" "${number}" "${CMAKE_MATCH_1}" str)
            set(has_str TRUE)
            set(part str)
        elseif(text MATCHES "^\"")
            if(part STREQUAL "")
                po_fail("${po}" "${number}" "a string that continues nothing")
            endif()
            po_string("${po}" "${number}" "${text}" more)
            string(APPEND ${part} "${more}")
        else()
            po_fail("${po}" "${number}" "cannot read this line: ${text}")
        endif()
    endforeach()

    string(APPEND tables "constexpr std::array<TranslationRow, ${count}> k_${code} = {{\n${rows}}};\n\n")
    string(APPEND lookups "    if (code == \"${code}\") return k_${code};\n")
endforeach()

set(cpp "// Made by cmake/po_to_cpp.cmake from the translations under po/: do not edit.
#include <array>

#include \"core/common/translations.h\"

namespace tempovex {

namespace {

${tables}}  // namespace

std::span<const TranslationRow> TranslationRows(std::string_view code) {
${lookups}    return {};
}

}  // namespace tempovex
")
string(REPLACE "${semicolon}" ";" cpp "${cpp}")
string(REPLACE "${open_bracket}" "[" cpp "${cpp}")
string(REPLACE "${close_bracket}" "]" cpp "${cpp}")
file(WRITE "${OUTPUT}.new" "${cpp}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
