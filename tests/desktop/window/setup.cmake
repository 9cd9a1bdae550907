target_link_libraries(${target} PRIVATE kavel_desktop)
