# SPDX-License-Identifier: GPL-3.0-or-later
# How the suites register their tests.

# A private runtime folder (mode 0700) that Qt wants, shared by the Qt tests.
set(VETROLAN_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/tests/xdg-runtime)
file(MAKE_DIRECTORY ${VETROLAN_TEST_RUNTIME_DIR})
file(CHMOD ${VETROLAN_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# vetrolan_add_qt_test(<test name> TARGET <program> SOURCES <file>...
#                      [LIBRARIES <library>...] [ENVIRONMENT <NAME=value>...] [TIMEOUT <s>])
#
# Builds a Qt Test program and registers it, run headless: on the offscreen platform, with the
# private runtime folder, and whatever ENVIRONMENT adds (120 s unless TIMEOUT says otherwise).
function(vetrolan_add_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    add_executable(${arg_TARGET} ${arg_SOURCES})
    target_link_libraries(${arg_TARGET} PRIVATE ${arg_LIBRARIES} Qt6::Test vetrolan_warnings)
    add_test(NAME ${name} COMMAND ${arg_TARGET})
    set(environment QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${VETROLAN_TEST_RUNTIME_DIR}
                    ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT})
endfunction()

# vetrolan_add_qt_test_run(<test name> <program> [ARGUMENTS <argument>...]
#                          [ENVIRONMENT <NAME=value>...])
#
# Registers another run of a Qt Test program that vetrolan_add_qt_test builds, headless in the
# same way, with its own arguments and environment.
function(vetrolan_add_qt_test_run name target)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ARGUMENTS;ENVIRONMENT")
    add_test(NAME ${name} COMMAND ${target} ${arg_ARGUMENTS})
    set(environment QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${VETROLAN_TEST_RUNTIME_DIR}
                    ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120)
endfunction()
