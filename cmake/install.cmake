# What a game team needs: the library and its headers, the player, kavel-pack, kavel-check-messages and
# find_package(Kavel).
set_target_properties(kavel_player kavel-pack PROPERTIES INSTALL_RPATH $ORIGIN/../lib)
install(TARGETS kavel_player kavel-pack DESTINATION bin)
install(TARGETS kavel EXPORT KavelTargets LIBRARY DESTINATION lib INCLUDES DESTINATION include/kavel)
install(TARGETS kavel-check-messages EXPORT KavelTargets DESTINATION bin)
install(DIRECTORY src/ DESTINATION include/kavel FILES_MATCHING PATTERN *.h PATTERN desktop EXCLUDE)
install(EXPORT KavelTargets DESTINATION lib/cmake/Kavel)
install(FILES cmake/KavelConfig.cmake cmake/modules.cmake cmake/module_soname.cmake cmake/message_descriptors.cmake
    DESTINATION lib/cmake/Kavel)
