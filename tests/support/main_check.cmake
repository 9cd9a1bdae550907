# Runs PROGRAM, built from main_check.cpp, by hand, and checks what the runner says of a test whose process ended
# before the test was reported: how the process ended, and "ran no test" only when it exited cleanly. A repeated run
# reports a failure in each iteration, and fails.
cmake_minimum_required(VERSION 3.25)

function(expect_count text expected output)
    string(REGEX MATCHALL "${text}" found "${output}")
    list(LENGTH found count)
    if(NOT count EQUAL expected)
        string(STRIP "${text}" text)
        message(FATAL_ERROR "\"${text}\" is printed ${count} times, not ${expected}:\n${output}")
    endif()
endfunction()

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "The run ended with ${status}, not 1:\n${output}")
endif()
expect_count("\\[       OK \\] RunnerCheck.Passes " 1 "${output}")
expect_count("\nThe process of RunnerCheck.Aborts was ended by signal Aborted\n" 1 "${output}")
expect_count("\nThe process of RunnerCheck.ExitsWithOne ended with exit status 1\n" 1 "${output}")
expect_count("\nThe process of RunnerCheck.ExitsCleanlyUnreported ran no test\n" 1 "${output}")
expect_count("ran no test" 1 "${output}")
expect_count("\\[  FAILED  \\] 3 tests, listed below" 1 "${output}")

execute_process(COMMAND ${PROGRAM} --gtest_filter=RunnerCheck.ExitsWithOne --gtest_repeat=2
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "The repeated run ended with ${status}, not 1:\n${output}")
endif()
expect_count("\nRepeating all tests \\(iteration [12]\\) \\. \\. \\.\n" 2 "${output}")
expect_count("\nThe process of RunnerCheck.ExitsWithOne ended with exit status 1\n" 2 "${output}")
