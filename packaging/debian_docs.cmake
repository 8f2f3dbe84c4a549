# The documents a Debian package carries beside the program: the licence in machine-readable
# form, the changelog and the manual page, the last two compressed as Debian wants them.

# Installs source gzipped into destination: at the highest level and without a time stamp,
# so that the package comes out the same on every build.
find_program(MOJI_GZIP gzip REQUIRED)
function(moji_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND ${MOJI_GZIP} -9nf ${copy}
                       DEPENDS ${source}
                       VERBATIM)
    add_custom_target(moji_gzipped_${name} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# The changelog's newest entry must be the version being packaged, or the package would
# describe another release than the one it carries.
function(moji_check_changelog_version changelog)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(READ ${changelog} head LIMIT 200)
    string(REGEX MATCH "^[^\n]*" newest "${head}")
    if(NOT newest MATCHES "^moji \\(([^)]*)\\) " OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${changelog} begins with \"${newest}\", "
                            "not with an entry for moji ${PROJECT_VERSION}")
    endif()
endfunction()

moji_check_changelog_version(${CMAKE_CURRENT_SOURCE_DIR}/changelog)
install(FILES copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
moji_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})
configure_file(moji.6.in moji.6 @ONLY)
moji_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/moji.6 ${CMAKE_INSTALL_MANDIR}/man6)
