target_compile_definitions(${target} PRIVATE
    PLAYER="$<TARGET_FILE:kavel_player>" SAMPLE_DATA="${PROJECT_BINARY_DIR}/sample/data" HERE="${CMAKE_CURRENT_LIST_DIR}")
add_dependencies(${target} kavel_player sample)
