# The Debian package: `cmake --build build --target package` (or scripts/package) makes
# parlorbox_<version>_<arch>.deb. The chime, the fonts of Latin text and the icons, and the
# compiled translations travel inside the binary; the package adds the desktop entry, the
# application icon and the AppStream data.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlorbox)
set(CPACK_PACKAGE_VENDOR "Parlorbox Software Ltd.")
set(CPACK_PACKAGE_CONTACT "Parlorbox Software Ltd. <support@parlorbox.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Counter for gaming lounges and billiard halls")
set(CPACK_PACKAGE_DESCRIPTION
    "Timed sessions on play stations, food and drink orders, checkout by cash, card or a\n"
    "member's prepaid wallet, cashiers and shifts, reports and backups.")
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
  # the window on X11 and Wayland desktops
  qt6-qpa-plugins
  # the chime: Qt Multimedia plays it through GStreamer, which decodes mp3 with plugins-good
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # Arabic, Persian, Devanagari, Thai and Chinese text and the products' emoji
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji)
list(JOIN parlorbox_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, gstreamer1.0-pulseaudio")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
