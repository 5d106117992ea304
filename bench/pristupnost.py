#!/usr/bin/python3
"""How long the program stays silent on the accessibility bus after typing into the title filter.

Usage: pristupnost.py PROGRAM SEZNAM.xls TEXT [PRECTENYCH_RADKU]

Starts PROGRAM with the list under an X server (Xvfb), a D-Bus session and the accessibility bus
(at-spi2-core), all of them its own, with a data folder of its own and with accessibility on as a
screen-reader user has it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Like a screen reader it listens to
the program's accessibility events and reads the cells of the first PRECTENYCH_RADKU rows of the grid
(300 unless given), then clicks into the title filter and types TEXT at 10 keys a second. From the
last key on it asks the grid for its row count until the answer has not changed for 2 s, and prints
one line, tab-separated:

    <seconds from the last key to the first answer with the final count>  <the final row count>
    <the first cell of the grid, read after the change>  <seconds spent reading the cells>
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

# What a screen reader listens to; the program sends these to the bus only when someone listens.
UDALOSTI = ["object:children-changed", "object:state-changed", "object:text-changed", "object:text-caret-moved",
            "object:active-descendant-changed", "object:property-change", "object:selection-changed",
            "object:value-changed", "object:visible-data-changed", "object:model-changed", "window:activate", "focus:"]
TICHO_S = 2.0  # the count is final once it has not changed for this long
NEJDELE_S = 600.0


def pockat(podminka, popis, limit=120.0):
    konec = time.monotonic() + limit
    while time.monotonic() < konec:
        vysledek = podminka()
        if vysledek:
            return vysledek
        time.sleep(0.2)
    sys.exit(f"pristupnost.py: {popis} se nedočkal")


def potomci(objekt):
    for i in range(objekt.get_child_count()):
        dite = objekt.get_child_at_index(i)
        if dite is not None:
            yield dite


def najit(objekt, role):
    """Every descendant with the role, not looking inside tables (their cells are many)."""
    nalezene = []
    for dite in potomci(objekt):
        if dite.get_role_name() == role:
            nalezene.append(dite)
        if dite.get_role_name() != "table":
            nalezene.extend(najit(dite, role))
    return nalezene


def aplikace(pid):
    plocha = Atspi.get_desktop(0)
    return next((a for a in potomci(plocha) if a.get_process_id() == pid), None)


def pocet_radku(tabulka):
    try:
        return Atspi.Table.get_n_rows(tabulka)
    except GLib.Error:
        return -1


def od_posledni_zmeny(odpovedi):
    """When the answers took their last value: the first of the final run of equal counts."""
    cas, posledni = odpovedi[-1]
    for t, pocet in reversed(odpovedi):
        if pocet != posledni:
            break
        cas = t
    return cas


def spustit_dbus():
    """A D-Bus session of our own: the user's own bus and screen reader see nothing of the run."""
    dbus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = dbus.stdout.readline().strip()
    return dbus


def spustit_x():
    cteni, zapis = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(zapis), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            pass_fds=(zapis,), stderr=subprocess.DEVNULL)
    os.close(zapis)
    with os.fdopen(cteni) as f:
        displej = f.readline().strip()
    if not displej:
        sys.exit("pristupnost.py: Xvfb se nespustil")
    return xvfb, ":" + displej


def main():
    program, seznam, text = sys.argv[1], sys.argv[2], sys.argv[3]
    prectenych_radku = int(sys.argv[4]) if len(sys.argv) > 4 else 300
    dbus = spustit_dbus()
    xvfb, displej = spustit_x()
    os.environ["DISPLAY"] = displej
    data = tempfile.TemporaryDirectory()
    prostredi = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_DATA_HOME=data.name)
    kinotrax = subprocess.Popen([program, seznam], env=prostredi, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        kontext = GLib.MainContext.default()

        def zpracovat_udalosti():
            while kontext.iteration(False):
                pass

        posluchac = Atspi.EventListener.new(lambda udalost: None)
        for druh in UDALOSTI:
            posluchac.register(druh)

        app = pockat(lambda: aplikace(kinotrax.pid), "programu na sběrnici")
        tabulka = pockat(lambda: next(iter(najit(app, "table")), None), "mřížky")
        pockat(lambda: pocet_radku(tabulka) > 0, "otevření seznamu", limit=300.0)

        # A screen reader reading the list row by row: every cell it reads stays known to the program.
        zacatek = time.monotonic()
        sloupcu = Atspi.Table.get_n_columns(tabulka)
        for i in range(min(tabulka.get_child_count(), (prectenych_radku + 1) * sloupcu)):
            bunka = tabulka.get_child_at_index(i)
            if bunka is not None:
                bunka.get_name()
            zpracovat_udalosti()
        cteni_s = time.monotonic() - zacatek

        # The title filter is the first box of the filter row: the text box nearest the top left.
        def poloha(o):
            return Atspi.Component.get_extents(o, Atspi.CoordType.SCREEN)

        boxy = [b for b in najit(app, "text") if poloha(b).width > 0 and poloha(b).y < poloha(tabulka).y]
        nazev = min(boxy, key=lambda b: (poloha(b).y, poloha(b).x))
        p = poloha(nazev)
        subprocess.run(["xdotool", "mousemove", str(p.x + p.width // 2), str(p.y + p.height // 2), "click", "1"], check=True)
        pockat(lambda: nazev.get_state_set().contains(Atspi.StateType.FOCUSED), "kurzoru v poli názvu")

        subprocess.run(["xdotool", "type", "--delay", "100", text], check=True)
        posledni_klavesa = time.monotonic()
        odpovedi = []  # (seconds after the last key, row count)
        while time.monotonic() - posledni_klavesa < NEJDELE_S:
            pocet = pocet_radku(tabulka)  # a silent program lets this call run out of time
            if pocet >= 0:
                odpovedi.append((time.monotonic() - posledni_klavesa, pocet))
                if odpovedi[-1][0] - od_posledni_zmeny(odpovedi) >= TICHO_S:
                    break
            zpracovat_udalosti()
            time.sleep(0.05)
        else:
            sys.exit("pristupnost.py: program neodpověděl")
        konecny = odpovedi[-1][1]
        prvni = od_posledni_zmeny(odpovedi)
        # The grid stays readable after the change: its first cell, read anew.
        prvni_bunka = Atspi.Table.get_accessible_at(tabulka, 0, 0).get_name() if konecny > 0 else ""
        print(f"{prvni:.3f}\t{konecny}\t{prvni_bunka}\t{cteni_s:.1f}")
    finally:
        kinotrax.kill()
        kinotrax.wait()
        for proces in (xvfb, dbus):
            proces.kill()
            proces.wait()
        data.cleanup()


if __name__ == "__main__":
    main()
