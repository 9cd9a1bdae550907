target_link_libraries(${target} PRIVATE kavel_test_pixels)
