# Run by cpack once the package's files are staged, before they are packed:
# what only the Debian package carries, and the programs stripped as
# Debian's own tools strip them (the compilers' .comment sections too).
set(kv_root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB kv_programs "${kv_root}/bin/*")
foreach(program IN LISTS kv_programs)
  execute_process(COMMAND "${CPACK_KV_STRIP}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(kv_overrides "${kv_root}/share/lintian/overrides")
file(MAKE_DIRECTORY "${kv_overrides}")
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/../packaging/lintian-overrides" "${kv_overrides}/korvantelix")
file(CHMOD "${kv_overrides}/korvantelix" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
