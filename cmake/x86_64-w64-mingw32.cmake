# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64; programs and tests run under wine64.
# Linked statically, so that no MinGW runtime DLL has to be found at run time.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
find_program(VETROLAN_WINE NAMES wine64 wine64-stable wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VETROLAN_WINE NAMES wine64 wine64-stable wine)
# Without address-space randomisation: wine reserves fixed address ranges at start, and now and
# then a randomised layout already holds one ("failed to map the shared user data").
execute_process(COMMAND setarch -R true RESULT_VARIABLE fixed_layout_refused
                OUTPUT_QUIET ERROR_QUIET)
if(fixed_layout_refused)
    message(WARNING "setarch -R is not permitted here: wine may now and then fail to start")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VETROLAN_WINE})
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR setarch -R ${VETROLAN_WINE})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
