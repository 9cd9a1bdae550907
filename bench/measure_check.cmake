# Runs PROGRAM, built from measure_check.cpp, as scripts/bench does, and checks what each figure makes it print and end
# with: a met target 0, a missed one 3, which scripts/bench tells apart from a crash.
cmake_minimum_required(VERSION 3.25)

foreach(case IN ITEMS "under-target|0|" "over-target|3|   MISSED")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 expected)
    list(GET case 2 verdict)
    execute_process(COMMAND ${PROGRAM} ${name} RESULT_VARIABLE status OUTPUT_VARIABLE output)
    string(STRIP "${output}" output)
    if(NOT status STREQUAL expected)
        message(FATAL_ERROR "${name} ended with ${status}, not ${expected}: ${output}")
    endif()
    if(NOT output MATCHES "^${name} +[0-9]+   target 2${verdict}$")
        message(FATAL_ERROR "${name} printed: ${output}")
    endif()
endforeach()
