"""The maker's update server as the self-update tests need it, served by falesny_server.py
(over TLS through its /_ovladani/tls_port, whose certificate /_ovladani/tls_certifikat gives).

  /verze/kinotrax.txt        the newest version number, nothing else
  /aktualizace/kinotrax.exe  the new executable

Control (through falesny_server.py's /_ovladani/ paths):
  /_ovladani/aktualizace     POST {"verze": text, "program": base64 bytes, "telo": "cele" | "kratke" |
                             "velke"}: what a GET of the executable sends against the size a HEAD
                             announces: the whole file, one byte less or one byte more

Slow and failing answers come from falesny_server.py's rules ("selhat", "zasek_s", "kolikrat").
"""

import base64
import json
import threading

zamek = threading.Lock()
CESTY = ("/verze/kinotrax.txt", "/aktualizace/kinotrax.exe")
stav = {}


def reset():
    with zamek:
        stav.clear()
        stav.update({"verze": "", "program": b"", "telo": "cele"})


reset()


def obslouzit(cesta, metoda):
    """(status, body, content type) of a request for one of CESTY."""
    with zamek:
        if cesta == "/verze/kinotrax.txt":
            return 200, stav["verze"].encode(), "text/plain"
        program = stav["program"]
        if metoda == "GET" and stav["telo"] == "kratke":
            program = program[:-1]
        elif metoda == "GET" and stav["telo"] == "velke":
            program = program + b"\0"
        return 200, program, "application/octet-stream"


def ovladani(cesta, telo):
    if cesta != "/_ovladani/aktualizace":
        return None
    udaje = json.loads(telo.decode() or "{}")
    with zamek:
        if "verze" in udaje:
            stav["verze"] = udaje["verze"]
        if "program" in udaje:
            stav["program"] = base64.b64decode(udaje["program"])
        stav["telo"] = udaje.get("telo", "cele")
    return 200, b"ok"
