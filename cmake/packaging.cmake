# `cpack` in the build folder makes the Debian package cobweb_<version>_<arch>.deb from what
# `cmake --install` installs under /usr. Its run-time dependencies come from the libraries the
# executable links (dpkg-shlibdeps), not from a list kept by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cobweb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${COBWEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plot the logistic growth map and its cobweb diagram")
# The summary is the first line of the package's description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "cobweb draws the discrete logistic growth map x -> x + w*x*(1 - x) and
the cobweb diagram of its iteration in a window: set the growth rate and
a start value with two scroll bars, draw the curve, then the cobweb with
a history of every step. A command line writes the same picture and
history to files without a display.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${COBWEB_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian installs programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
# Folders get the usual rwxr-xr-x whatever the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
