kavel_add_messages(${target} ${PROJECT_SOURCE_DIR}/sample/game/protocol/sample.proto)
target_link_libraries(${target} PRIVATE Boost::headers)
