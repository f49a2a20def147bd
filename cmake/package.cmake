# `make package`: a Debian package of whatever `make install` installs, laid
# out under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiltmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hatch pattern editor for PAT files")
set(CPACK_PACKAGE_DESCRIPTION
"Quiltmark writes hatch pattern definitions in the PAT text format, the .pat
files that drawing and building-modelling programs read: from a brick bond
and its stone measures, from line families typed into a grid, or from a
figure drawn with the mouse in a repeat tile.

The package holds the desktop program and quiltmark-cli, which does the same
work without a window and draws patterns as PNG or SVG images.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quiltmark developers <quiltmark@example.org>")
# The run-time packages come from the libraries the installed programs and
# helpers link against (dpkg-shlibdeps: Qt, libwmf, libemf2svg, dxflib, ...), so a
# library added to the build is never forgotten here and no build-only package
# ever lands here. Named by hand is only what is loaded at run time without a
# link: Qt's platform plugins that open a window, and libjpeg, which reads
# JPEG pictures through Qt's image plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libjpeg62-turbo")
# Qt's own Dutch texts (the buttons of message boxes, the file dialogs); the
# program's translations are inside it, and without these it still runs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
