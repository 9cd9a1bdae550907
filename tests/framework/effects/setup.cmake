target_link_libraries(${target} PRIVATE kavel_test_pixels)
target_compile_definitions(${target} PRIVATE MAIN_PACKAGE="${PROJECT_SOURCE_DIR}/sample/content/main")
