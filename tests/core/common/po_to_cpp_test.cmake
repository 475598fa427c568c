# Runs the translations' generator on each file of CASES: a bad_*.po must
# stop it with the message its first line expects ("# expect: ..."), and
# good.po must give its table, which a C++ compiler would read as written.
cmake_minimum_required(VERSION 3.21)
file(MAKE_DIRECTORY "${WORK}")
file(GLOB cases "${CASES}/bad_*.po")
list(LENGTH cases count)
if(count LESS 8)
    message(FATAL_ERROR "the bad cases are missing from ${CASES}")
endif()
set(failures "")
foreach(po IN LISTS cases)
    get_filename_component(name "${po}" NAME)
    file(STRINGS "${po}" first LIMIT_COUNT 1)
    string(REGEX REPLACE "^# expect: " "" expected "${first}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DPO_FILES=${po} -DOUTPUT=${WORK}/out.cpp -P ${SCRIPT}
        RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
    # CMake wraps its messages: compare with the spaces made one.
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    string(FIND "${error}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
        string(APPEND failures "${name}: expected to fail with \"${expected}\", got (${result}): ${error}\n")
    endif()
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -DPO_FILES=${CASES}/good.po -DOUTPUT=${WORK}/good.cpp -P ${SCRIPT}
    RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
    string(APPEND failures "good.po: refused: ${error}\n")
else()
    file(READ "${WORK}/good.cpp" made)
    foreach(row
            "{\"\", \"Reminder\", \"Hinweis\"},"
            "{\"StdMilStandardAnnounced\", \"Result {0}\", \"Ergebnis {0}\"},"
            "{\"\", \"Kept as:\\n{0}; [x]\", \"Erhalten als:\\n{0}; [x] \\\"so\\\" \\\\ \\t\"},"
            "{\"\", \"Tape\", \"Protokoll\"},"
            "std::array<TranslationRow, 4> k_good")
        string(FIND "${made}" "${row}" at)
        if(at EQUAL -1)
            string(APPEND failures "good.po: the table lacks ${row}\n")
        endif()
    endforeach()
    # A fuzzy entry and an empty one are not translations.
    foreach(absent "Leeren" "Convert")
        string(FIND "${made}" "${absent}" at)
        if(NOT at EQUAL -1)
            string(APPEND failures "good.po: the table holds ${absent}\n")
        endif()
    endforeach()
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
