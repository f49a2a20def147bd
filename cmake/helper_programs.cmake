# Helper programs: small executables of ours that the desktop program starts
# as child processes, for work that must not be able to take the window down
# with it. In the build tree a helper lands next to the programs in build/bin;
# installed, it goes into a folder of our own under libexec, out of the
# user's PATH.

set(QUILTMARK_HELPER_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quiltmark)

# The helper folder as seen from the folder of the installed programs. The
# program looks there relative to its own executable, so an installed tree
# still finds its helpers when it is moved or installed under another prefix.
file(RELATIVE_PATH QUILTMARK_HELPER_DIR_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/quiltmark)

# quiltmark_add_helper_program(<target>): <target> is an executable made with
# add_executable(); this puts it where the program finds it, in the build tree
# and when installed.
function(quiltmark_add_helper_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  install(TARGETS ${target} RUNTIME DESTINATION ${QUILTMARK_HELPER_INSTALL_DIR})
endfunction()
