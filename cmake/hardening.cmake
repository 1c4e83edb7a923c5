# Hardening as Debian builds its packages: stack protection, fortified C library calls where the
# compiler optimises (they need it, and warn without it), and a relocation table made read-only
# after every symbol has been bound at start-up. The sanitized and fuzzing builds check memory their
# own way, and fortified calls get in the way of their interceptors, so they go without
# fortification.
add_compile_options(-fstack-protector-strong)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT ZF_FUZZ)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
