# The Debian package: `cpack -G DEB` in the build folder makes kinotrax_<version>_<arch>.deb, which
# installs with `apt install ./kinotrax_*.deb`. The libraries the programs link come from
# dpkg-shlibdeps; the rest are what they load or need at run time.
set(CPACK_PACKAGE_NAME kinotrax)
set(CPACK_PACKAGE_VENDOR Kinotrax)
set(CPACK_PACKAGE_CONTACT "Kinotrax <podpora@kinotrax.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal catalogue of films and series")
set(CPACK_PACKAGE_DESCRIPTION
    "Kinotrax keeps a list of the films and TV series you own or have watched as an Excel 97-2003
workbook, fills it with data from the Czech-Slovak film database ČSFD and the IMDb rating, and
links each film to its video files. kinotrax-cli does the same from scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.kinotrax.com")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kinotrax)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plug-in of Qt and the media information library (opened at run time).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libmediainfo0v5")
# Czech texts in Qt's own dialogs, the default fonts and a keyring for the stored passwords.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core, fonts-crosextra-carlito, gnome-keyring")
include(CPack)
