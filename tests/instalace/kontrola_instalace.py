#!/usr/bin/env python3
"""What `cmake --install` and `cpack -G DEB` make of a build folder, checked as a desktop would.

kontrola_instalace.py instalace BUILD   installs into a temporary prefix: the files are where a
                                        desktop looks for them, the desktop's and the software
                                        centre's checkers accept them, the installed kinotrax-cli runs
kontrola_instalace.py balicek BUILD     builds the Debian package: its files, and dependencies under
                                        Debian's own package names
"""
import os
import shutil
import subprocess
import sys
import tempfile

PRESKOCENO = 77  # CTest's skip code when a checker is not installed

SOUBORY = [
    "bin/kinotrax",
    "bin/kinotrax-cli",
    "share/applications/kinotrax.desktop",
    "share/icons/hicolor/scalable/apps/kinotrax.svg",
    "share/metainfo/com.kinotrax.Kinotrax.metainfo.xml",
] + [f"share/icons/hicolor/{s}x{s}/apps/kinotrax.png" for s in (16, 24, 32, 48, 64, 128, 256)]

# Libraries the programs link, the window system plug-in and what the program opens at run time.
ZAVISLOSTI = ["libqt6core6", "libqt6widgets6", "libqt6network6", "libqt6keychain1", "libfreexl1",
              "libgsf-1-114", "libicu72", "qt6-qpa-plugins", "libmediainfo0v5"]


def chyba(text):
    print(text)
    sys.exit(1)


def spustit(*prikaz, **volby):
    p = subprocess.run(prikaz, capture_output=True, text=True, **volby)
    if p.returncode != 0:
        chyba(f"{' '.join(prikaz)} skončil s {p.returncode}:\n{p.stdout}{p.stderr}")
    return p.stdout


def nastroje(*jmena):
    cesty = [shutil.which(j) for j in jmena]
    if not all(cesty):
        print("chybí " + ", ".join(j for j, c in zip(jmena, cesty) if not c))
        sys.exit(PRESKOCENO)
    return cesty


def instalace(build):
    desktop_validate, appstreamcli = nastroje("desktop-file-validate", "appstreamcli")
    with tempfile.TemporaryDirectory() as prefix:
        spustit("cmake", "--install", build, "--prefix", prefix)
        chybi = [s for s in SOUBORY if not os.path.isfile(os.path.join(prefix, s))]
        if chybi:
            chyba("nenainstalováno: " + ", ".join(chybi))
        for program in ("bin/kinotrax", "bin/kinotrax-cli"):
            if not os.access(os.path.join(prefix, program), os.X_OK):
                chyba(program + " nelze spustit")
        vystup = spustit(desktop_validate, os.path.join(prefix, SOUBORY[2]))
        if vystup.strip():
            chyba("desktop-file-validate:\n" + vystup)
        spustit(appstreamcli, "validate", "--no-net", os.path.join(prefix, SOUBORY[4]))
        napoveda = spustit(os.path.join(prefix, "bin/kinotrax-cli"), "--help")
        if "kinotrax-cli" not in napoveda:
            chyba("kinotrax-cli --help nevypsal nápovědu:\n" + napoveda)
        # The export runs in its module, found where it was installed: without a list it only
        # asks for one.
        export = subprocess.run([os.path.join(prefix, "bin/kinotrax-cli"), "export"], capture_output=True, text=True)
        if export.returncode != 2 or "chybí seznam" not in export.stderr:
            chyba(f"kinotrax-cli export skončil s {export.returncode}:\n{export.stderr}")


def balicek(build):
    (dpkg_deb,) = nastroje("dpkg-deb")
    with tempfile.TemporaryDirectory() as cil:
        spustit("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", cil)
        baliky = [f for f in os.listdir(cil) if f.startswith("kinotrax_") and f.endswith(".deb")]
        if len(baliky) != 1:
            chyba("čekán jeden kinotrax_*.deb, je: " + ", ".join(os.listdir(cil)))
        deb = os.path.join(cil, baliky[0])
        obsah = spustit(dpkg_deb, "--contents", deb)
        chybi = [s for s in SOUBORY if "./usr/" + s not in obsah]
        if "/kinotrax/libkinotrax_export.so" not in obsah:
            chybi.append("libkinotrax_export.so")
        if chybi:
            chyba("v balíčku chybí: " + ", ".join(chybi))
        zavislosti = [z.strip().split(" ")[0] for z in spustit(dpkg_deb, "--field", deb, "Depends").split(",")]
        chybi = [z for z in ZAVISLOSTI if z not in zavislosti]
        if chybi:
            chyba("balíček nezávisí na: " + ", ".join(chybi) + "\nDepends: " + ", ".join(zavislosti))


if __name__ == "__main__":
    {"instalace": instalace, "balicek": balicek}[sys.argv[1]](sys.argv[2])
