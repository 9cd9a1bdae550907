target_compile_definitions(${target} PRIVATE HERE="${CMAKE_CURRENT_LIST_DIR}")
