# Runs SCRIPT, scripts/bench, in a copy of the project's layout in WORK, over benchmark programs whose outcomes are
# known: CHECK, built from measure_check.cpp, and one at a time a program that can't give its names. A stand-in for
# scripts/common.sh installs and builds nothing, so that the script runs on these programs alone.
cmake_minimum_required(VERSION 3.25)

set(programs ${WORK}/build/release/bin/bench)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/scripts ${programs})
file(COPY ${SCRIPT} DESTINATION ${WORK}/scripts)
file(WRITE ${WORK}/scripts/common.sh [[
# What scripts/bench takes from scripts/common.sh, with nothing to install or build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
install_packages() { :; }
build() { :; }
]])
file(CREATE_LINK ${CHECK} ${programs}/check_bench SYMBOLIC)

# run(STATUS PATTERN [ARGUMENT]): the script ends with STATUS, and what it prints matches PATTERN.
function(run expected pattern)
    execute_process(COMMAND bash ${WORK}/scripts/bench ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status STREQUAL expected OR NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "scripts/bench ${ARGN} ended with ${status}, not ${expected}, or printed no "
                            "\"${pattern}\":\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# What the script did before: it measures, and names what missed.
run(1 "^under-target +1   target 2\nover-target +3   target 2   MISSED\nMissed: over-target\n$")
run(0 "^under-target +1   target 2\nEvery target met.\n$" under-target)
run(2 "^No benchmark is named nothing.\n$" nothing)

# Each program that can't give its names, sorted after check_bench: the script names it and measures nothing.
set(named "The benchmark program build/release/bin/bench/")
file(WRITE ${programs}/crashing_bench "#!/bin/sh\nkill -s KILL $$\n")
file(CHMOD ${programs}/crashing_bench PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
run(137 "^${named}crashing_bench failed with exit status 137 when asked for its names.\n$")
run(137 "^${named}crashing_bench failed with exit status 137 when asked for its names.\n$" under-target)
file(REMOVE ${programs}/crashing_bench)

file(WRITE ${programs}/closed_bench "")  # Can't be started: bash says so before the script does.
run(126 "${named}closed_bench failed with exit status 126 when asked for its names.\n$")
if(output MATCHES "target 2")
    message(FATAL_ERROR "scripts/bench measured with a program that can't start:\n${output}")
endif()
file(REMOVE ${programs}/closed_bench)

file(WRITE ${programs}/silent_bench "#!/bin/sh\n")
file(CHMOD ${programs}/silent_bench PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
run(1 "^${named}silent_bench gives no names.\n$")
