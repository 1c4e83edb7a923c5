# Run by CPack before packing (CPACK_PRE_BUILD_SCRIPTS): removes the .comment and .note sections
# from the staged programs and their private libraries, as
# `strip --remove-section=.comment --remove-section=.note` would.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/lib/zenfold/*.so"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/zenfold/*.so")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_ZF_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot remove the .comment and .note sections of ${program}")
  endif()
endforeach()
