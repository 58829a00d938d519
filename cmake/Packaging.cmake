# The Debian package: `cmake --build build --target package` (or scripts/package) makes
# parlorbox_<version>_<arch>.deb. The chime, the fonts of Latin text and the icons, and the
# compiled translations travel inside the binary; the package adds the desktop entry, the
# application icon, the AppStream data, the manual page, the changelog and the copyright file.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlorbox)
set(CPACK_PACKAGE_VENDOR "Parlorbox Software Ltd.")
set(CPACK_PACKAGE_CONTACT "Parlorbox Software Ltd. <support@parlorbox.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Counter for gaming lounges and billiard halls")
# One string: a list of several would reach the control file joined by ";". Debian wants the
# lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Timed sessions on play stations, food and drink orders, and checkout by\n\
cash, card or a member's prepaid wallet, for venues that rent their play\n\
stations by the hour. Members with their wallet ledger, prepaid packages,\n\
cashiers with PINs and shifts, receipts, reports and backups.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://parlorbox.app")
# The shared libraries the binary links (Qt, libsodium, SQLite, the C++ runtime) are found by
# dpkg-shlibdeps; what is loaded at run time only is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(parlorbox_runtime_depends
  # the QML modules the screens import: QtQuick, Controls with the Material style, Layouts
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  # the save dialog of PDFs and CSV exports (Qt Quick's own, which lists folders with the
  # folder list model when the desktop offers none)
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  # the window on X11 and Wayland desktops
  qt6-qpa-plugins
  # the chime: Qt Multimedia plays it through GStreamer, which decodes mp3 with plugins-good
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # Arabic, Persian, Devanagari and Thai text
  fonts-noto-core)
list(JOIN parlorbox_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Chinese text and the products' colour emoji: a large download that only some venues need.
# Without them the program starts and draws every other script; Chinese shows as boxes and
# emoji in black and white (or as boxes where no font has them).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk, fonts-noto-color-emoji, qt6-wayland, gstreamer1.0-pulseaudio")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)

# The documentation Debian asks of every package: the copyright file as it is, the changelog
# and the manual page compressed without a time stamp, so the same sources give the same files.
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/package/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^parlorbox \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "assets/package/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()
set(package_doc ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
set(VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/assets/package/parlorbox.1 ${package_doc}/parlorbox.1 @ONLY)
add_custom_command(
  OUTPUT ${package_doc}/changelog.gz ${package_doc}/parlorbox.1.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/assets/package/changelog > ${package_doc}/changelog.gz
  COMMAND gzip -9nc ${package_doc}/parlorbox.1 > ${package_doc}/parlorbox.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/package/changelog ${package_doc}/parlorbox.1
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(package_doc ALL DEPENDS ${package_doc}/changelog.gz ${package_doc}/parlorbox.1.gz)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/copyright ${package_doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/parlorbox)
install(FILES ${package_doc}/parlorbox.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
