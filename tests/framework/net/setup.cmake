kavel_add_messages(${target} ${PROJECT_SOURCE_DIR}/sample/game/protocol/sample.proto)
target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/sample/server/game_server.cpp)
target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/sample)
target_link_libraries(${target} PRIVATE Boost::headers OpenSSL::SSL)
