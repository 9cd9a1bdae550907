# Two builds of a protocol module, with messages, and of the game logic that calls it.
foreach(build IN ITEMS 1 2)
    kavel_add_module(test_protocol_${build} SOURCES ${folder}/fixtures/protocol.cpp)
    kavel_add_messages(test_protocol_${build} ${folder}/fixtures/login.proto)
    kavel_add_messages(test_protocol_${build} ${folder}/fixtures/extensions/level.proto)
    kavel_add_messages(test_protocol_${build} ${folder}/fixtures/extensions/marks.proto)
    kavel_add_module(test_logic_${build} SOURCES ${folder}/fixtures/logic.cpp DEPENDS test_protocol_${build})
    foreach(module IN ITEMS protocol logic)
        target_compile_definitions(test_${module}_${build} PRIVATE BUILD=${build})
        target_compile_options(test_${module}_${build} PRIVATE -O0)
        set_target_properties(test_${module}_${build} PROPERTIES
            OUTPUT_NAME test_${module} LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/modules/${build})
        add_dependencies(${target} test_${module}_${build})
    endforeach()
endforeach()
target_compile_definitions(${target} PRIVATE MODULE_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/modules")
target_link_libraries(${target} PRIVATE kavel_publishing OpenSSL::Crypto)

# A module can't hold an extension of another file's message: the build says so.
add_test(NAME ModulesTest.TheBuildRefusesAnExtensionOfAnotherFilesMessage
    COMMAND ${CMAKE_COMMAND} -DKAVEL_CMAKE=${PROJECT_SOURCE_DIR}/cmake -DWORK=${CMAKE_CURRENT_BINARY_DIR}/extensions
            -DCXX=${CMAKE_CXX_COMPILER} -DCHECK=$<TARGET_FILE:kavel-check-messages>
            "-DCASES=options.proto=tag of google.protobuf.MessageOptions;promotion.proto=rank of pb.Hero;\
brackets.proto=tag of google.protobuf.MessageOptions;marked.proto=label of google.protobuf.FieldOptions"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures/extensions/refused.cmake)
set_tests_properties(ModulesTest.TheBuildRefusesAnExtensionOfAnotherFilesMessage PROPERTIES LABELS engine)
