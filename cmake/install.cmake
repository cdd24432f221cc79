# Installing both programs with their dictionaries, manual pages and README
# (cmake --install, make install), and the Debian package (cpack, make deb).
include(GNUInstallDirs)

set(KV_DICTIONARY ${CMAKE_SOURCE_DIR}/data/RAFDATA.ENG)
set(KV_GISMU_DICTIONARY ${CMAKE_SOURCE_DIR}/data/gismu/RAFDATA.ENG)
set(KV_GLOSSARY ${CMAKE_SOURCE_DIR}/data/GLOSSARY.ENG)
set(KV_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/korvantelix)

# The programs look for data/ beside themselves, so that a build runs from
# anywhere without being installed; the link is relative, so that a moved
# checkout keeps working.
set(KV_RUNTIME_DIR ${CMAKE_BINARY_DIR})
if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  set(KV_RUNTIME_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
file(RELATIVE_PATH kv_data_link ${KV_RUNTIME_DIR} ${CMAKE_SOURCE_DIR}/data)
if(NOT EXISTS ${KV_RUNTIME_DIR}/data)
  file(MAKE_DIRECTORY ${KV_RUNTIME_DIR})
  file(CREATE_LINK ${kv_data_link} ${KV_RUNTIME_DIR}/data SYMBOLIC)
endif()

# --- manual pages: scdoc sources in man/, installed gzipped as Debian wants ---
find_program(KV_SCDOC scdoc)
find_program(KV_GZIP gzip REQUIRED)
set(KV_MAN_PAGES korvantelix.1 korvantelix-cli.1)
# The date the pages show: that of the release, not of the build (the date in packaging/changelog).
set(KV_RELEASE_EPOCH 1797940800)
set(KV_MAN_OUTPUTS)
if(KV_SCDOC)
  foreach(page IN LISTS KV_MAN_PAGES)
    set(source ${CMAKE_SOURCE_DIR}/man/${page}.scd)
    set(roff ${CMAKE_BINARY_DIR}/man/${page})
    add_custom_command(
      OUTPUT ${roff} ${roff}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KV_RELEASE_EPOCH} ${KV_SCDOC} < ${source} > ${roff}
      COMMAND ${KV_GZIP} -9 -n -c ${roff} > ${roff}.gz
      DEPENDS ${source}
      COMMENT "Manual page ${page}"
      VERBATIM)
    list(APPEND KV_MAN_OUTPUTS ${roff}.gz)
  endforeach()
  add_custom_target(man ALL DEPENDS ${KV_MAN_OUTPUTS})
else()
  message(STATUS "scdoc not found: the manual pages are not built (scripts/install-deps.sh installs scdoc)")
endif()

# --- what is installed -------------------------------------------------------
install(TARGETS korvantelix korvantelix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KV_DICTIONARY} ${KV_GLOSSARY} DESTINATION ${KV_DATA_INSTALL_DIR})
# The dictionary of the gismu alone, for --dict to name.
install(FILES ${KV_GISMU_DICTIONARY} DESTINATION ${KV_DATA_INSTALL_DIR}/gismu)
if(KV_MAN_OUTPUTS)
  install(FILES ${KV_MAN_OUTPUTS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
# The page, where this tree builds it.
if(TARGET page)
  set(kv_page_files index.html style.css engine.js app.js korvantelix-engine.js korvantelix-data.js)
  list(TRANSFORM kv_page_files PREPEND ${CMAKE_BINARY_DIR}/web/)
  install(FILES ${kv_page_files} DESTINATION ${KV_DATA_INSTALL_DIR}/web)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A Debian package wants its changelog compressed, byte for byte the same on every build.
set(kv_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${kv_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${KV_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${kv_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${kv_changelog})
install(FILES ${kv_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- the Debian package --------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvantelix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "korvantelix maintainers")
set(CPACK_PACKAGE_CONTACT "korvantelix maintainers <maintainers@users.noreply.c-seed-801502af.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The staging step strips the programs (see package_staging.cmake) and adds lintian's overrides.
set(CPACK_STRIP_FILES OFF)
set(CPACK_KV_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_staging.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drills and tools for the compound words (lujvo) of lojban")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "korvantelix is a full-screen terminal program for learners of lojban. It
splits a lujvo into its rafsi and names the gismu behind them, forms and
ranks every lujvo of a tanru, and drills the user in making lujvo and in
reading them.
.
korvantelix-cli does the same word work from the command line, for scripts
and for checking word lists in bulk.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
