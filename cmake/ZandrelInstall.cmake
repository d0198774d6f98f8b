# The installed layout: the shared libraries with their interface headers, a pkg-config file
# and a CMake package for each, and run paths relative to the installed files, so that an
# install moved to another prefix (cmake --install --prefix, DESTDIR) still runs.
include(CMakePackageConfigHelpers)

file(RELATIVE_PATH zandrel_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN/${zandrel_bin_to_lib}")

set(zandrel_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zandrel)
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})

# zandrel_install_library(<target> HEADERS <dir> DESCRIPTION <text> [REQUIRES <pc names>]):
# installs the shared library, its headers into include/<dir> and lib<target>.pc. The
# library is versioned: programs link against its SONAME lib<target>.so.<major>, whose
# link and the development link lib<target>.so point at lib<target>.so.<version>.
function(zandrel_install_library target)
  cmake_parse_arguments(ARG "" "HEADERS;DESCRIPTION;REQUIRES" "" ${ARGN})
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  install(TARGETS ${target} EXPORT ZandrelTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${ARG_HEADERS})
  set(pc_library ${target})
  set(pc_description ${ARG_DESCRIPTION})
  set(pc_headers ${ARG_HEADERS})
  set(pc_requires "${ARG_REQUIRES}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/install/library.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/lib${target}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/lib${target}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# Called once every installed library has been declared.
function(zandrel_install_package)
  install(EXPORT ZandrelTargets NAMESPACE Zandrel:: DESTINATION ${zandrel_package_dir})
  # Compatible as the SONAME is: any release of the same major version serves a request for
  # that version or an older one of the same major.
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZandrelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/install/ZandrelConfig.cmake
    ${PROJECT_BINARY_DIR}/ZandrelConfigVersion.cmake DESTINATION ${zandrel_package_dir})
endfunction()
