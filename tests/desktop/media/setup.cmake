target_link_libraries(${target} PRIVATE kavel_test_media kavel_test_pixels kavel_test_server)
