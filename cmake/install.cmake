# What `cmake --install` puts under the prefix, and the .deb CPack makes of it.
include(GNUInstallDirs)

install(TARGETS jsonvelmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES doc/jsonvelmora-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(JSONVELMORA_WINDOW)
  install(TARGETS jsonvelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES desktop/jsonvelmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES desktop/jsonvelmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME jsonvelmora)
set(CPACK_PACKAGE_VENDOR "Tarnek")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns a sample JSON document into Objective-C model classes")
set(CPACK_PACKAGE_DESCRIPTION
  "JSONVelmora reads a sample JSON document and writes Objective-C model classes for it:\
 a header with one @interface per class and an implementation with initWithDictionary:.\
 It has a wizard window (jsonvelmora) and a command-line converter (jsonvelmora-cli).")
set(CPACK_PACKAGE_CONTACT "JSONVelmora maintainers <jsonvelmora@tarnek.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link (Qt, QScintilla, the C++ runtime) as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debug information would make the package ten times its size.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
