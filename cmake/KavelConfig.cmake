# find_package(Kavel) gives the target kavel and the functions kavel_add_module and kavel_add_messages.
include(CMakeFindDependencyMacro)
find_dependency(glm)
find_dependency(Protobuf)
find_dependency(Threads)

include(${CMAKE_CURRENT_LIST_DIR}/KavelTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/modules.cmake)
