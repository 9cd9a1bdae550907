target_link_libraries(${target} PRIVATE kavel_publishing kavel_test_server CURL::libcurl)
