# Every library comes from the system; scripts/packages.txt lists the Debian packages.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(Freetype REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

# Compiles the messages of a .proto file into a target, whose sources then include "<name>.pb.h".
function(kavel_add_messages target proto)
    cmake_path(ABSOLUTE_PATH proto)
    cmake_path(GET proto PARENT_PATH folder)
    cmake_path(GET proto STEM name)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_messages)
    add_custom_command(
        OUTPUT ${generated}/${name}.pb.cc ${generated}/${name}.pb.h
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
        COMMAND protobuf::protoc --proto_path=${folder} --cpp_out=${generated} ${proto}
        DEPENDS ${proto})
    target_sources(${target} PRIVATE ${generated}/${name}.pb.cc ${generated}/${name}.pb.h)
    target_include_directories(${target} SYSTEM PUBLIC ${generated})
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf-lite)
endfunction()
