"""The Kinotrax web application as the synchronisation tests need it, served by falesny_server.py.

It keeps a copy of the films per account and list path, the posters by film number and the
display settings per account, and answers the six endpoints the program posts multipart forms to:

  /external-login    "-" when no attempt is left, one digit (attempts left) for a wrong account or
                     password, "ok" when logged in
  /check             {"movies": [{"csfdId", "date"}, ...]} of the copy
  /import            stores the films of "data" (and the posters "poster_<n>"), deletes
                     "moviesToDelete"; a deleted film stays available to /export of the same copy
  /export            {"movies": [films in the download form]} of the numbers asked for
  /download-poster   the poster of "csfdId" with its content type
  /import-settings   stores the settings document of the account

Control (through falesny_server.py's /_ovladani/ paths):
  /_ovladani/web/ucet        POST {"login", "heslo": digest, "pokusu": attempts left (default 5)}
  /_ovladani/web/kopie       POST {"login", "listPath", "movies": [films in the download form],
                             "plakaty": {csfdId: [content type, base64 bytes]}} replaces a copy;
                             GET ?login=&listPath= gives {"movies": [...]} of a copy
  /_ovladani/web/nastaveni   GET ?login= the settings document stored last
  /_ovladani/web/pozadavky   GET [{"cesta", "pole": [{"nazev", "hlavicky", "hodnota" | "soubor",
                             "velikost"}]}] of every endpoint request, in order

Failures by the fields of a rule for the endpoint's path (besides falesny_server.py's "selhat"):
  vadne=json       an answer that is not JSON
  vadne=movies     "movies" is an object, not an array
  vadne=hodnota    the first film's values are numbers, not text
  vadne=kratke     the check answer "x"
  vadne=id         the first film's csfdId "../1"
  typ=<type>       the poster goes out with this content type
  velikost=<bytes> the poster is this many bytes of "x"
"""

import base64
import email.parser
import json
import re
import threading

zamek = threading.Lock()
ucty = {}        # login -> {"heslo": digest, "pokusu": attempts left}
kopie = {}       # (login, listPath) -> {csfdId: film in the download form}
smazane = {}     # (login, listPath) -> {csfdId: film} deleted by /import, still exported
plakaty = {}     # csfdId -> (content type, bytes)
nastaveni = {}   # login -> settings document
pozadavky = []   # what the endpoints received

CESTY = ("/external-login", "/check", "/import", "/export", "/download-poster", "/import-settings")

# The upload form's keys that travel under another name (or not at all) in the download form.
PREJMENOVANE = {"genres": "genre"}
VYNECHANE = ("files", "url", "poster")


def reset():
    with zamek:
        for s in (ucty, kopie, smazane, plakaty, nastaveni):
            s.clear()
        pozadavky.clear()


def rozebrat_formular(hlavicky, telo):
    """The parts of a multipart form: [{"nazev", "hlavicky", "hodnota" or "soubor"+"data"}]."""
    typ = hlavicky.get("Content-Type", "")
    zprava = email.parser.BytesParser().parsebytes(
        b"Content-Type: " + typ.encode() + b"\r\n\r\n" + telo)
    casti = []
    if not zprava.is_multipart():
        return casti
    for cast in zprava.get_payload():
        obsah = cast.get_payload(decode=True) or b""
        polozka = {"nazev": cast.get_param("name", header="content-disposition"),
                   "hlavicky": {k: str(v) for k, v in cast.items()}}
        soubor = cast.get_param("filename", header="content-disposition")
        if soubor is not None:
            polozka["soubor"] = soubor
            polozka["data"] = obsah
        else:
            polozka["hodnota"] = obsah.decode("utf-8", "replace")
        casti.append(polozka)
    return casti


def zaznamenat(cesta, casti):
    pole = []
    for c in casti:
        p = {"nazev": c["nazev"], "hlavicky": c["hlavicky"]}
        if "soubor" in c:
            p["soubor"] = c["soubor"]
            p["velikost"] = len(c["data"])
        else:
            p["hodnota"] = c["hodnota"]
        pole.append(p)
    with zamek:
        pozadavky.append({"cesta": cesta, "pole": pole})


def prihlasen(udaje):
    """None when the account and password fit, else the login answer."""
    with zamek:
        ucet = ucty.get(udaje.get("username"))
        if ucet is None:
            return "4"
        if ucet["pokusu"] <= 0:
            return "-"
        if ucet["heslo"] != udaje.get("password"):
            ucet["pokusu"] -= 1
            return "-" if ucet["pokusu"] <= 0 else str(ucet["pokusu"])
        return None


def data_formulare(udaje):
    return json.loads(udaje.get("data") or "{}")


def film_ke_stazeni(film):
    """An uploaded film object in the download form."""
    vysledek = {}
    for klic, hodnota in film.items():
        if klic in VYNECHANE:
            continue
        vysledek[PREJMENOVANE.get(klic, klic)] = hodnota
    url = film.get("url", "")
    cislo = re.search(r"/film/(\d+)", url)
    imdb = re.search(r"/title/tt(\d+)", url)
    vysledek["csfdId"] = cislo.group(1) if cislo else ""
    vysledek["imdbId"] = imdb.group(1) if imdb else ""
    return vysledek


def import_filmu(klic, udaje, soubory):
    data = data_formulare(udaje)
    with zamek:
        filmy = kopie.setdefault(klic, {})
        pryc = smazane.setdefault(klic, {})
        for polozka in data.get("moviesToDelete", []):
            cislo = str(polozka.get("ID"))
            if cislo in filmy:
                pryc[cislo] = filmy.pop(cislo)
        for n, film in enumerate(data.get("movies", [])):
            novy = film_ke_stazeni(film)
            cislo = novy["csfdId"]
            plakat = soubory.get("poster_%d" % n)
            if plakat is not None:
                plakaty[cislo] = (plakat["hlavicky"].get("Content-Type", "image/jpeg"), plakat["data"])
            novy["poster"] = "1" if cislo in plakaty else "0"
            filmy[cislo] = novy
            pryc.pop(cislo, None)


def pokazit(odpoved, vadne):
    """The JSON answer `odpoved` (a dict) as bytes, spoilt as the rule asks."""
    if vadne == "json":
        return b'{"movies": [{"csfdId": '
    if vadne == "movies":
        return json.dumps({"movies": {"0": odpoved["movies"]}}).encode()
    if odpoved["movies"]:
        prvni = odpoved["movies"][0]
        if vadne == "hodnota":
            for k in list(prvni):
                if k not in ("csfdId",):
                    prvni[k] = 5
        elif vadne == "id":
            prvni["csfdId"] = "../1"
    return json.dumps(odpoved, ensure_ascii=False).encode()


def obslouzit(cesta, hlavicky, telo, volby):
    """The answer (status, body, content type) of one endpoint request."""
    casti = rozebrat_formular(hlavicky, telo)
    zaznamenat(cesta, casti)
    udaje = {c["nazev"]: c["hodnota"] for c in casti if "hodnota" in c}
    soubory = {c["nazev"]: c for c in casti if "soubor" in c}
    klic = (udaje.get("username"), udaje.get("listPath"))
    vadne = volby.get("vadne")

    if cesta == "/download-poster":
        with zamek:
            plakat = plakaty.get(udaje.get("csfdId", ""))
        if plakat is None:
            return 404, b"no poster", "text/plain"
        typ, data = plakat
        if "velikost" in volby:
            data = b"x" * int(volby["velikost"])
        return 200, data, volby.get("typ", typ)

    odmitnuti = prihlasen(udaje)
    if cesta == "/external-login":
        return 200, (odmitnuti or "ok").encode(), "text/plain"
    if odmitnuti is not None:
        return 403, b"not logged in", "text/plain"

    if cesta == "/check":
        if vadne == "kratke":
            return 200, b"x", "application/json"
        with zamek:
            filmy = [{"csfdId": c, "date": f.get("date", "")} for c, f in kopie.get(klic, {}).items()]
        return 200, pokazit({"movies": filmy}, vadne), "application/json"
    if cesta == "/import":
        import_filmu(klic, udaje, soubory)
        return 200, b"ok", "text/plain"
    if cesta == "/export":
        chtene = [str(p.get("ID")) for p in data_formulare(udaje).get("movies", [])]
        with zamek:
            filmy, pryc = kopie.get(klic, {}), smazane.get(klic, {})
            vybrane = [dict(filmy.get(c) or pryc[c]) for c in chtene if c in filmy or c in pryc]
        return 200, pokazit({"movies": vybrane}, vadne), "application/json"
    if cesta == "/import-settings":
        with zamek:
            nastaveni[udaje.get("username")] = data_formulare(udaje)
        return 200, b"ok", "text/plain"
    return 404, b"not found", "text/plain"


def ovladani(cesta, dotaz, telo):
    """A control request under /_ovladani/web/: the answer (status, body) or None."""
    if cesta == "/_ovladani/web/ucet":
        u = json.loads(telo.decode())
        with zamek:
            ucty[u["login"]] = {"heslo": u["heslo"], "pokusu": int(u.get("pokusu", 5))}
        return 200, b"ok"
    if cesta == "/_ovladani/web/kopie":
        if telo:
            k = json.loads(telo.decode())
            with zamek:
                kopie[(k["login"], k["listPath"])] = {f["csfdId"]: f for f in k.get("movies", [])}
                for cislo, (typ, data) in k.get("plakaty", {}).items():
                    plakaty[cislo] = (typ, base64.b64decode(data))
            return 200, b"ok"
        with zamek:
            filmy = list(kopie.get((dotaz.get("login"), dotaz.get("listPath")), {}).values())
        return 200, json.dumps({"movies": filmy}, ensure_ascii=False).encode()
    if cesta == "/_ovladani/web/nastaveni":
        with zamek:
            data = nastaveni.get(dotaz.get("login"))
        return 200, json.dumps(data, ensure_ascii=False).encode()
    if cesta == "/_ovladani/web/pozadavky":
        with zamek:
            data = json.dumps(pozadavky, ensure_ascii=False).encode()
        return 200, data
    return None
