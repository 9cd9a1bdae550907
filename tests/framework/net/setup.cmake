target_link_libraries(${target} PRIVATE sample_game_server Boost::headers OpenSSL::SSL)
