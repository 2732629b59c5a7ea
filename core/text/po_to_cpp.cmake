# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a gettext catalogue (.po) into the core's C++ table of that language:
#
#   cmake -DPO=en.po -DOUT=catalogue_en.cpp -DLANGUAGE=en -P po_to_cpp.cmake
#
# The generated file defines vetrolan::text::Catalogue_<LANGUAGE>(), the pairs (key of the
# Czech text, translation) sorted by key when the table compiles (catalogue.h). An entry without a translation, or marked fuzzy, is left out (the Czech text then
# stands). The .po file's escapes (\n, \t, \", \\) are those of C++ string literals, so the
# quoted pieces are copied as they stand. A script rather than a program, so that cross builds
# need no tool built for the host.
cmake_minimum_required(VERSION 3.25)

file(READ "${PO}" content)
# CMake lists split at ";" and treat brackets specially: the texts hold both.
string(REPLACE ";" "@VETROLAN_SEMICOLON@" content "${content}")
string(REPLACE "[" "@VETROLAN_OPEN@" content "${content}")
string(REPLACE "]" "@VETROLAN_CLOSE@" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

set(entries "")
set(msgid "")
set(msgstr "")
set(part "")
set(fuzzy OFF)
set(count 0)

macro(flush_entry)
    if(NOT msgid STREQUAL "" AND NOT msgstr STREQUAL "" AND NOT fuzzy)
        string(APPEND entries "    {CzechKey(\"${msgid}\"),\n     \"${msgstr}\"},\n")
        math(EXPR count "${count} + 1")
    endif()
    set(msgid "")
    set(msgstr "")
    set(part "")
    set(fuzzy OFF)
endmacro()

foreach(line IN LISTS lines)
    if(line MATCHES "^msgid \"(.*)\"[ \t]*$")
        flush_entry()
        set(part msgid)
        set(msgid "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msgstr \"(.*)\"[ \t]*$")
        set(part msgstr)
        set(msgstr "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^\"(.*)\"[ \t]*$")
        if(part STREQUAL "msgid")
            string(APPEND msgid "${CMAKE_MATCH_1}")
        elseif(part STREQUAL "msgstr")
            string(APPEND msgstr "${CMAKE_MATCH_1}")
        endif()
    elseif(line MATCHES "^#,.*fuzzy")
        flush_entry()
        set(fuzzy ON)
    elseif(line MATCHES "^msg")
        message(FATAL_ERROR "${PO}: unsupported line: ${line}")
    elseif(NOT part STREQUAL "")
        flush_entry()
    endif()
endforeach()
flush_entry()

string(REPLACE "@VETROLAN_SEMICOLON@" ";" entries "${entries}")
string(REPLACE "@VETROLAN_OPEN@" "[" entries "${entries}")
string(REPLACE "@VETROLAN_CLOSE@" "]" entries "${entries}")

get_filename_component(po_name "${PO}" NAME)
set(generated "// Generated from ${po_name} by po_to_cpp.cmake: edit the .po file, not this one.
#include \"core/text/catalogue.h\"

namespace vetrolan::text {

namespace {

constexpr std::size_t Count = ${count};
constexpr std::array<TCatalogueEntry, Count> Entries = SortedByKey(std::array<TCatalogueEntry, Count>{{
${entries}}});
static_assert(StrictlyAscendingKeys(Entries), \"two texts of ${po_name} share a key\");

}  // namespace

std::span<const TCatalogueEntry> Catalogue_${LANGUAGE}() {
    return Entries;
}

}  // namespace vetrolan::text
")
# Written only when it changes, so that a reconfigure rebuilds nothing.
if(EXISTS "${OUT}")
    file(READ "${OUT}" previous)
    if(previous STREQUAL generated)
        return()
    endif()
endif()
file(WRITE "${OUT}" "${generated}")
