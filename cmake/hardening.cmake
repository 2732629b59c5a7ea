# SPDX-License-Identifier: GPL-3.0-or-later
# The usual hardening of optimised builds with GCC and clang on ELF systems, as distributions
# build their packages (Debian's dpkg-buildflags with hardening=+all, Fedora's redhat-rpm-config):
# the stack protector for functions with arrays or address-taken locals, _FORTIFY_SOURCE's
# checked libc calls, stack-clash probing and control-flow protection where the target has
# them, a position-independent executable, and relocations read-only with every symbol bound
# at start (full RELRO). A packager whose own flags bring all this sets VETROLAN_HARDENING=OFF.
option(VETROLAN_HARDENING
       "Harden optimised GCC and clang builds; OFF leaves the hardening to the packager's flags"
       ON)

set(VETROLAN_HARDENED OFF)
# The sanitizers intercept the very libc calls that _FORTIFY_SOURCE replaces, and the fuzzers'
# gate must compile as it always has; neither is a product.
if(NOT VETROLAN_HARDENING OR VETROLAN_SANITIZE OR VETROLAN_BUILD_FUZZERS
   OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$"
   OR NOT CMAKE_SYSTEM_NAME MATCHES "^(Linux|GNU|FreeBSD|NetBSD|OpenBSD|DragonFly)$")
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

set(vetrolan_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
# What the compiler's defaults or the packager's CXXFLAGS already choose stays as it is, so that
# a stronger stack protector or a higher _FORTIFY_SOURCE level (3 on some distributions) is
# never lowered, nor anything a packager turned off turned on again.
set(vetrolan_hardening_flags)
if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
    list(APPEND vetrolan_hardening_flags -fstack-protector-strong)
endif()
# _FORTIFY_SOURCE works only where the compiler optimises; some compilers define it there.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE\n#error\n#endif\nint main() {}"
                          VETROLAN_FORTIFY_SOURCE_PREDEFINED)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT VETROLAN_FORTIFY_SOURCE_PREDEFINED AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    list(APPEND vetrolan_hardening_flags -D_FORTIFY_SOURCE=2)
endif()
check_cxx_compiler_flag(-fstack-clash-protection VETROLAN_HAS_STACK_CLASH_PROTECTION)
if(VETROLAN_HAS_STACK_CLASH_PROTECTION
   AND NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-clash-protection")
    list(APPEND vetrolan_hardening_flags -fstack-clash-protection)
endif()
# x86 only: Intel CET's branch tracking and shadow stack markers.
check_cxx_compiler_flag(-fcf-protection VETROLAN_HAS_CF_PROTECTION)
if(VETROLAN_HAS_CF_PROTECTION AND NOT CMAKE_CXX_FLAGS MATCHES "-fcf-protection")
    list(APPEND vetrolan_hardening_flags -fcf-protection)
endif()
foreach(flag IN LISTS vetrolan_hardening_flags)
    add_compile_options($<${vetrolan_optimised}:${flag}>)
endforeach()
add_link_options($<${vetrolan_optimised}:-Wl,-z,relro,-z,now>)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(VETROLAN_HARDENED ON)
