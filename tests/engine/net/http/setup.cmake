target_link_libraries(${target} PRIVATE kavel_test_server PkgConfig::HttpLib OpenSSL::SSL)
