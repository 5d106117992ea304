#!/usr/bin/python3
"""Writes a list of N films with realistic cells through xlwt and prints how long xlwt took.

Usage: generuj_seznam.py CESTA.xls [POCET]
The table is built first (not timed); only xlwt's writing is measured.
"""
import random
import sys
import time

import xlwt

SLOVA = ("film příběh muž žena láska válka město noc den život smrt cesta domov rodina přítel "
         "tajemství pravda lež svět čas minulost budoucnost naděje strach odvaha zrada pomsta").split()
ZANRY = ["Drama", "Komedie", "Krimi", "Thriller", "Sci-Fi", "Horor", "Romantický", "Dobrodružný", "Akční"]
ZEME = ["Česko", "USA", "Francie", "Velká Británie", "Německo", "Itálie", "Japonsko"]


def veta(r, n):
    return " ".join(r.choice(SLOVA) for _ in range(n))


def radky(pocet):
    r = random.Random(20260418)
    zahlavi = ["Název", "Originální název", "Žánr", "Režie", "Země", "Rok", "Délka", "Hodnocení", "Hodnocení",
               "Moje hodnocení", "Zh.", "Přidáno", "Vlastní 1", "Vlastní 2", "Vlastní 3"] + [""] * 7 + ["Poznámka", "", "", ""]
    yield zahlavi
    for i in range(pocet):
        delka = r.randint(70, 180)
        herci = ", ".join(f"{veta(r, 2).title()} ({r.randint(1, 400000)}-{veta(r, 1)})" for _ in range(r.randint(5, 15)))
        soubory = "".join(f"/mnt/filmy/{veta(r, 3)}/{veta(r, 2)}.mkv ({r.randint(10**8, 10**10)})|"
                          for _ in range(r.randint(0, 3)))
        yield [
            f"{veta(r, 3).capitalize()} {i}", veta(r, 3).title(), ", ".join(r.sample(ZANRY, r.randint(1, 3))),
            veta(r, 2).title(), ", ".join(r.sample(ZEME, r.randint(1, 2))), str(r.randint(1930, 2026)),
            str(delka), str(r.randint(10, 95)), str(r.randint(30, 95)), str(r.randint(0, 5)) if r.random() < .3 else "",
            r.choice(["0", "1", "202403"]), f"2024{r.randint(1, 12):02d}{r.randint(1, 28):02d}", "", "", "",
            herci, str(delka), str(delka), veta(r, r.randint(40, 120)).capitalize() + ".", soubory,
            f"{r.randint(1, 999999)}.jpg", f"https://www.csfd.cz/film/{r.randint(1, 1500000)}", "",
            str(r.randint(0, 2)), "0", f"2025{r.randint(1, 12):02d}{r.randint(1, 28):02d}120000",
        ]


def main():
    cesta = sys.argv[1]
    pocet = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    tabulka = list(radky(pocet))
    zacatek = time.perf_counter()
    kniha = xlwt.Workbook(encoding="utf-8")
    list_ = kniha.add_sheet("List1")
    for r, radek in enumerate(tabulka):
        for c, bunka in enumerate(radek):
            if bunka:
                list_.write(r, c, bunka)
    kniha.save(cesta)
    print(f"{time.perf_counter() - zacatek:.4f}")


if __name__ == "__main__":
    main()
