# Messages that carry their descriptors, and one that doesn't.
kavel_add_messages(${target} ${PROJECT_SOURCE_DIR}/sample/game/protocol/sample.proto)
kavel_add_messages(${target} ${folder}/fixtures/team.proto)
set(bare ${CMAKE_CURRENT_BINARY_DIR}/${target}_bare)
add_custom_command(
    OUTPUT ${bare}/bare.pb.cc ${bare}/bare.pb.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bare}
    COMMAND protobuf::protoc --proto_path=${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures --cpp_out=${bare} bare.proto
    DEPENDS ${folder}/fixtures/bare.proto)
target_sources(${target} PRIVATE ${bare}/bare.pb.cc)
target_include_directories(${target} SYSTEM PRIVATE ${bare})
