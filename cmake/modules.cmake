# kavel_add_module(<target> SOURCES <file>... [DEPENDS <module target>...])
#
# A game-logic module: a shared object in modules/ of the current build folder. It may call the core, and the modules
# under DEPENDS, which have to be loaded before it.
function(kavel_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${target} SHARED ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC kavel ${arg_DEPENDS})
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/modules
        NO_SONAME ON
        SKIP_BUILD_RPATH ON)
    if(NOT KAVEL_SANITIZE)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()

    # The dynamic linker binds a module to the first loaded library with the soname that it asks for. So the soname is
    # a hash of what goes into the module, or new game logic would bind to the protocol module from before an update.
    set(inputs $<TARGET_OBJECTS:${target}>)
    foreach(dependency IN LISTS arg_DEPENDS)
        list(APPEND inputs $<TARGET_FILE:${dependency}>)
    endforeach()
    set(options ${CMAKE_CURRENT_BINARY_DIR}/${target}.soname)
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${CMAKE_COMMAND} -DNAME=$<TARGET_FILE_BASE_NAME:${target}> "-DINPUTS=${inputs}" -DOUTPUT=${options}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/module_soname.cmake
        VERBATIM)
    target_link_options(${target} PRIVATE LINKER:@${options})
endfunction()

# Compiles the messages of a .proto file into a target, whose sources then include "<name>.pb.h". The messages are
# generated for the lite runtime whatever the file's optimize_for says, as a module may register them again when it is
# loaded anew, which the full runtime refuses by ending the process; their descriptors go in beside them, so that the
# core can still name their fields. They add themselves when the target is loaded; a static
# library keeps them, but nothing links them from it. A file that extends a message of another file, as a custom option
# does, is refused by kavel-check-messages, which says why.
function(kavel_add_messages target proto)
    if(NOT TARGET kavel-check-messages)
        message(FATAL_ERROR "kavel_add_messages needs the program kavel-check-messages, which find_package(Kavel) gives")
    endif()
    cmake_path(ABSOLUTE_PATH proto)
    cmake_path(GET proto PARENT_PATH folder)
    cmake_path(GET proto STEM name)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_messages)
    set(embed ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/message_descriptors.cmake)
    add_custom_command(
        OUTPUT ${generated}/${name}.pb.cc ${generated}/${name}.pb.h ${generated}/${name}.descriptors.cpp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
        COMMAND protobuf::protoc --proto_path=${folder} --descriptor_set_out=${generated}/${name}.desc
                --include_imports ${proto}
        COMMAND kavel-check-messages ${generated}/${name}.desc ${name}.proto
        COMMAND protobuf::protoc --proto_path=${folder} --cpp_out=lite:${generated} ${proto}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${generated}/${name}.desc -DOUTPUT=${generated}/${name}.descriptors.cpp
                -DPROTO=${name}.proto -P ${embed}
        DEPENDS ${proto} ${embed} kavel-check-messages
        VERBATIM)
    target_sources(${target} PRIVATE
        ${generated}/${name}.pb.cc ${generated}/${name}.pb.h ${generated}/${name}.descriptors.cpp)
    target_include_directories(${target} SYSTEM PUBLIC ${generated})
    # The runtime that the core links, which reads the descriptors too: two copies of it in one process would clash.
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()
