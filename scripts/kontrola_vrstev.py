#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own.

Each folder of src/ is a layer; a file may include from its own folder and from the layers its
folder stands on. The allowed edges are written once, here; the rest follows from them.
"""
import pathlib
import re
import sys

# Each layer and the layers directly below it.
POD = {
    "platforma": [],
    "zaklad": ["platforma"],
    "nastaveni": ["zaklad"],
    "list": ["nastaveni"],
    "files": ["list"],
    "fetch": ["files"],
    "browse": ["files"],
    "output": ["files"],
    "sync": ["fetch"],  # the HTTP client and its retry rules
    "cli": ["fetch", "browse", "output", "sync"],
    "app": ["fetch", "browse", "output", "sync"],
}


def dosazitelne(vrstva):
    """The layer itself and every layer below it."""
    vysledek, cekajici = set(), [vrstva]
    while cekajici:
        v = cekajici.pop()
        if v not in vysledek:
            vysledek.add(v)
            cekajici.extend(POD[v])
    return vysledek


def chyby(koren):
    vzor = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')
    nalezene = []
    for soubor in sorted(koren.rglob("*")):
        if soubor.suffix not in (".h", ".cpp") or not soubor.is_file():
            continue
        vrstva = soubor.relative_to(koren).parts[0]
        if vrstva not in POD:
            nalezene.append(f"{soubor}: the folder {vrstva}/ is not a known layer")
            continue
        povolene = dosazitelne(vrstva)
        for cislo, radek in enumerate(soubor.read_text(encoding="utf-8").splitlines(), 1):
            m = vzor.match(radek)
            if m and m.group(1) not in povolene:
                nalezene.append(f"{soubor}:{cislo}: {vrstva}/ includes from {m.group(1)}/, a layer above it")
    return nalezene


def main():
    koren = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    nalezene = chyby(koren)
    for n in nalezene:
        print(n)
    if nalezene:
        return 1
    print(f"layers in order: {koren}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
