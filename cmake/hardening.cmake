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
include(CheckPIESupported)

set(vetrolan_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
# _FORTIFY_SOURCE is undefined first, so that a level from the compiler's defaults or CPPFLAGS
# is replaced rather than redefined (a warning); it needs optimisation to work at all.
set(vetrolan_hardening_flags -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
check_cxx_compiler_flag(-fstack-clash-protection VETROLAN_HAS_STACK_CLASH_PROTECTION)
if(VETROLAN_HAS_STACK_CLASH_PROTECTION)
    list(APPEND vetrolan_hardening_flags -fstack-clash-protection)
endif()
# x86 only: Intel CET's branch tracking and shadow stack markers.
check_cxx_compiler_flag(-fcf-protection VETROLAN_HAS_CF_PROTECTION)
if(VETROLAN_HAS_CF_PROTECTION)
    list(APPEND vetrolan_hardening_flags -fcf-protection)
endif()
foreach(flag IN LISTS vetrolan_hardening_flags)
    add_compile_options($<${vetrolan_optimised}:${flag}>)
endforeach()
add_link_options($<${vetrolan_optimised}:-Wl,-z,relro,-z,now>)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(VETROLAN_HARDENED ON)
