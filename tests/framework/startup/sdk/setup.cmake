find_package(Java REQUIRED COMPONENTS Development)
set(java ${CMAKE_CURRENT_BINARY_DIR}/sdk_data/java)
set(manager ${CMAKE_CURRENT_LIST_DIR}/Manager.java)
add_custom_command(OUTPUT ${java}/com/qelv/proxy/Manager.class
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -d ${java} ${manager}
    DEPENDS ${manager})
target_sources(${target} PRIVATE ${java}/com/qelv/proxy/Manager.class)
target_compile_definitions(${target} PRIVATE SDK_DATA="${CMAKE_CURRENT_BINARY_DIR}/sdk_data")
target_link_libraries(${target} PRIVATE kavel_desktop)
