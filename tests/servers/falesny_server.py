#!/usr/bin/python3
"""A fake web server for the network tests, on 127.0.0.1 only.

Prints its port on the first line of stdout, then serves until stdin is closed (the test that
started it ends) or the time limit runs out.

What it answers (the path without its query decides):
  /f/<path>                  the file <path> under --fixtures (the captured pages)
  /cache/..., /obrazek/...   a small PNG made from the path (the same path gives the same bytes)
  /_ozvena                   JSON with the method, path, headers and body of the request
  /_cookie/nastavit?jmeno=&hodnota=   sets that cookie
  /_cookie/vyzadovat?jmeno=&hodnota=  200 "ok" when the request carries that cookie, else 403
  /_ovladani/pravidla        POST a JSON list of rules (replaces the rules; see Pravidlo)
  /_ovladani/pocty           JSON {path with query: number of requests}
  /_ovladani/odeslano        JSON {path with query: body bytes sent so far} of the endless answers
  /_ovladani/casy            JSON [[seconds on a monotonic clock, path with query], ...] of every
                             request but the control ones, in the order they came
  /_ovladani/reset           forgets rules, counts and failure counters
  /_ovladani/zavreny_port    a port on which nothing listens (a refused connection)
  /_ovladani/plny_port       a port whose accept queue is full, so a connection attempt hangs
  /_ovladani/tls_port        a port serving the same over TLS with a self-signed certificate for
                             127.0.0.1 and localhost that no client trusts unless told to (0 when
                             openssl is missing)
  /_ovladani/tls_certifikat  that certificate in PEM (starts the TLS server when needed)
  /_ovladani/aktualizace     the update server's version and executable (aktualizacni_server.py)
  /_ovladani/web/...         the web application's accounts, copies and records (webova_aplikace.py)
The web application's endpoints (/external-login, /check, ...) are webova_aplikace.py's, the update
server's paths (/verze/kinotrax.txt, /aktualizace/kinotrax.exe) aktualizacni_server.py's; the ČSFD
login and rating forms (/prihlaseni/, /login, posts to .../recenze/) are csfd_ucet.py's.
Anything else is 404.

Failures and variants, by query parameters of any request or by fields of a rule:
  selhat=404|500|503|prazdne|zasek|zasek_telo|useknout|zavrit|robot|bez_konce|kapat   kolikrat=N (only the
      first N requests of that exact address fail; default: all)
      bez_konce: a body sent as fast as the client takes it and never finished, chunked, or with
      delka=<bytes> as the announced Content-Length (a lie when it is reached)
      kapat: a body of delka=<bytes> (default 100) sent one byte every kapat_s=<seconds> (default 1)
  kodovani=gzip|deflate|deflate-raw   compress the answer and say so in Content-Encoding
  presmerovat=<address>               answer 302 with that Location
  zasek_s=<seconds>                   how long a stall lasts (default 30)
  zpozdit_s=<seconds>                 wait this long before answering at all
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import socket
import ssl
import subprocess
import struct
import sys
import tempfile
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

import aktualizacni_server
import csfd_ucet
import webova_aplikace

konec = threading.Event()
zamek = threading.Lock()
pocty = {}          # address -> requests
selhani = {}        # address -> failures already served
odeslano = {}       # address -> body bytes of an endless answer sent so far
casy = []           # [time, address] of every request but the control ones
pravidla = []       # list of dicts
plny = []           # the listening socket with a full queue and the connections that fill it
tls = []            # the TLS server, started when first asked for
slozka_fixtures = "."


def png(seme):
    """A 4x4 RGB PNG whose colour depends on `seme`."""
    barva = hashlib.md5(seme.encode()).digest()[:3]
    radky = b"".join(b"\x00" + barva * 4 for _ in range(4))

    def kus(typ, data):
        return struct.pack(">I", len(data)) + typ + data + struct.pack(">I", zlib.crc32(typ + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + kus(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0))
            + kus(b"IDAT", zlib.compress(radky)) + kus(b"IEND", b""))


def plny_socket():
    """A socket that listens but never accepts, its queue filled by our own connections: the
    kernel then drops further connection attempts and the client waits."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(0)
    vysledek = [s]
    for _ in range(3):
        c = socket.socket()
        c.setblocking(False)
        try:
            c.connect(s.getsockname())
        except (BlockingIOError, OSError):
            pass
        vysledek.append(c)
    time.sleep(0.2)
    return vysledek


def najit_pravidlo(cesta):
    for p in pravidla:
        c = p.get("cesta", "")
        if c == cesta or (c.endswith("*") and cesta.startswith(c[:-1])):
            return p
    return None


def precist_fixture(relativni):
    koren = os.path.realpath(slozka_fixtures)
    cesta = os.path.realpath(os.path.join(koren, relativni))
    if not cesta.startswith(koren + os.sep) or not os.path.isfile(cesta):
        return None
    with open(cesta, "rb") as f:
        return f.read()


class Obsluha(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out in separate writes; without this every answer waits for a delayed ACK.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.obslouzit()

    def do_HEAD(self):
        self.obslouzit()

    def do_POST(self):
        self.obslouzit()

    def odeslat(self, stav, telo=b"", typ="text/html; charset=utf-8", hlavicky=()):
        self.send_response(stav)
        self.send_header("Content-Type", typ)
        for n, h in hlavicky:
            self.send_header(n, h)
        self.send_header("Content-Length", str(len(telo)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(telo)

    def obslouzit(self):
        delka = int(self.headers.get("Content-Length") or 0)
        telo_pozadavku = self.rfile.read(delka) if delka > 0 else b""
        url = urlsplit(self.path)
        cesta = url.path
        dotaz = {k: v[0] for k, v in parse_qs(url.query, keep_blank_values=True).items()}
        with zamek:
            pocty[self.path] = pocty.get(self.path, 0) + 1
            if not cesta.startswith("/_ovladani/"):
                casy.append([time.monotonic(), self.path])
            pravidlo = dict(najit_pravidlo(cesta) or {})
        volby = dict(pravidlo)
        volby.update(dotaz)

        if cesta.startswith("/_ovladani/"):
            return self.ovladani(cesta, dotaz, telo_pozadavku)

        if volby.get("zpozdit_s"):
            konec.wait(float(volby["zpozdit_s"]))
        selhat = volby.get("selhat")
        if selhat:
            kolikrat = int(volby.get("kolikrat", "-1"))
            with zamek:
                uz = selhani.get(self.path, 0)
                if kolikrat < 0 or uz < kolikrat:
                    selhani[self.path] = uz + 1
                else:
                    selhat = None
        if selhat:
            return self.selhani(selhat, float(volby.get("zasek_s", 30)), volby)

        if cesta in aktualizacni_server.CESTY:
            return self.odeslat(*aktualizacni_server.obslouzit(cesta, self.command))
        ucet = csfd_ucet.obslouzit(self.command, cesta, self.path, self.headers, telo_pozadavku, self.ma_cookie)
        if ucet is not None:
            return self.odeslat(ucet[0], ucet[1], hlavicky=ucet[2])
        if cesta in webova_aplikace.CESTY:
            stav, telo, typ = webova_aplikace.obslouzit(cesta, self.headers, telo_pozadavku, volby)
            return self.odeslat(stav, telo, typ)
        if volby.get("presmerovat"):
            return self.odeslat(302, b"", hlavicky=[("Location", volby["presmerovat"])])
        if volby.get("cookie_vyzadovat"):
            jmeno, _, hodnota = volby["cookie_vyzadovat"].partition("=")
            if not self.ma_cookie(jmeno, hodnota):
                return self.odeslat(403, b"cookie missing")

        typ = volby.get("typ", "text/html; charset=utf-8")
        hlavicky = []
        if "soubor" in pravidlo:
            telo = precist_fixture(pravidlo["soubor"])
        elif "telo" in pravidlo:
            telo = pravidlo["telo"].encode()
        elif "velikost" in volby:
            telo = b"x" * int(volby["velikost"])
        elif pravidlo.get("obrazek") or cesta.startswith("/cache/") or cesta.startswith("/obrazek/"):
            telo, typ = png(cesta), "image/png"
        elif cesta.startswith("/f/"):
            telo = precist_fixture(cesta[3:])
        elif cesta == "/_ozvena":
            telo = json.dumps({"metoda": self.command, "cesta": self.path,
                               "hlavicky": [[n, h] for n, h in self.headers.items()],
                               "telo": telo_pozadavku.decode("utf-8", "replace")}).encode()
            typ = "application/json"
        elif cesta == "/_cookie/nastavit":
            telo = b"ok"
            hlavicky.append(("Set-Cookie", "%s=%s; Path=/" % (volby.get("jmeno"), volby.get("hodnota"))))
        elif cesta == "/_cookie/vyzadovat":
            if not self.ma_cookie(volby.get("jmeno", ""), volby.get("hodnota", "")):
                return self.odeslat(403, b"cookie missing")
            telo = b"ok"
        else:
            telo = None
        if telo is None:
            return self.odeslat(404, b"not found")

        kodovani = volby.get("kodovani")
        if kodovani == "gzip":
            telo = gzip.compress(telo)
            hlavicky.append(("Content-Encoding", "gzip"))
        elif kodovani == "deflate":
            telo = zlib.compress(telo)
            hlavicky.append(("Content-Encoding", "deflate"))
        elif kodovani == "deflate-raw":
            k = zlib.compressobj(wbits=-15)
            telo = k.compress(telo) + k.flush()
            hlavicky.append(("Content-Encoding", "deflate"))
        self.odeslat(int(volby.get("stav", 200)), telo, typ, hlavicky)

    def ma_cookie(self, jmeno, hodnota):
        for cast in (self.headers.get("Cookie") or "").split(";"):
            n, _, h = cast.strip().partition("=")
            if n == jmeno and h == hodnota:
                return True
        return False

    def selhani(self, druh, zasek_s, volby):
        if druh.isdigit():
            return self.odeslat(int(druh), b"error %s" % druh.encode())
        if druh == "prazdne":
            return self.odeslat(200, b"")
        if druh == "robot":
            return self.odeslat(200, precist_fixture("csfd/kontrola-robota.html") or b"")
        if druh == "zasek":
            konec.wait(zasek_s)
            self.close_connection = True
            return None
        if druh == "useknout":
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"<html>" + b"x" * 100)
            self.close_connection = True
            return None
        if druh == "zasek_telo":
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"<html>" + b"x" * 100)
            self.wfile.flush()
            konec.wait(zasek_s)
            self.close_connection = True
            return None
        if druh == "bez_konce":
            return self.bez_konce(volby.get("delka"))
        if druh == "kapat":
            return self.kapat(int(volby.get("delka", 100)), float(volby.get("kapat_s", 1)))
        # "zavrit" and anything unknown: hang up without an answer.
        self.close_connection = True
        return None

    def bez_konce(self, delka):
        """Sends until the client hangs up (or the server ends), counting what the client took."""
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        if delka:
            self.send_header("Content-Length", delka)
        else:
            self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        kus = b"x" * 65536
        if not delka:
            kus = b"%x\r\n" % len(kus) + kus + b"\r\n"
        self.close_connection = True
        try:
            while not konec.is_set():
                self.wfile.write(kus)
                with zamek:
                    odeslano[self.path] = odeslano.get(self.path, 0) + 65536
        except OSError:
            pass

    def kapat(self, delka, kapat_s):
        """A whole answer, but so slow that no gap between its bytes is long."""
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(delka))
        self.end_headers()
        self.close_connection = True
        try:
            for _ in range(delka):
                if konec.wait(kapat_s):
                    return
                self.wfile.write(b"x")
        except OSError:
            pass

    def ovladani(self, cesta, dotaz, telo):
        global pravidla
        odpoved = (webova_aplikace.ovladani(cesta, dotaz, telo) or aktualizacni_server.ovladani(cesta, telo)
                   or csfd_ucet.ovladani(cesta))
        if odpoved is not None:
            return self.odeslat(odpoved[0], odpoved[1], "application/json")
        if cesta == "/_ovladani/pravidla":
            with zamek:
                pravidla = json.loads(telo.decode() or "[]")
            return self.odeslat(200, b"ok", "text/plain")
        if cesta == "/_ovladani/pocty":
            with zamek:
                data = json.dumps(pocty).encode()
            return self.odeslat(200, data, "application/json")
        if cesta == "/_ovladani/casy":
            with zamek:
                data = json.dumps(casy).encode()
            return self.odeslat(200, data, "application/json")
        if cesta == "/_ovladani/odeslano":
            with zamek:
                data = json.dumps(odeslano).encode()
            return self.odeslat(200, data, "application/json")
        if cesta == "/_ovladani/zavreny_port":
            s = socket.socket()
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
            s.close()
            return self.odeslat(200, str(port).encode(), "text/plain")
        if cesta == "/_ovladani/plny_port":
            with zamek:
                if not plny:
                    plny.extend(plny_socket())
                port = plny[0].getsockname()[1]
            return self.odeslat(200, str(port).encode(), "text/plain")
        if cesta in ("/_ovladani/tls_port", "/_ovladani/tls_certifikat"):
            with zamek:
                if not tls:
                    tls.append(spustit_tls())
                server = tls[0]
            if cesta == "/_ovladani/tls_certifikat":
                return self.odeslat(200, server.certifikat if server else b"", "application/x-pem-file")
            return self.odeslat(200, str(server.server_address[1] if server else 0).encode(), "text/plain")
        if cesta == "/_ovladani/reset":
            with zamek:
                pocty.clear()
                selhani.clear()
                odeslano.clear()
                casy.clear()
                pravidla = []
            webova_aplikace.reset()
            aktualizacni_server.reset()
            csfd_ucet.reset()
            return self.odeslat(200, b"ok", "text/plain")
        return self.odeslat(404, b"not found")


def spustit_tls():
    """The same server behind TLS with a throw-away self-signed certificate."""
    slozka = tempfile.mkdtemp(prefix="falesny_server_")
    klic, certifikat = os.path.join(slozka, "klic.pem"), os.path.join(slozka, "cert.pem")
    try:
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", klic, "-out", certifikat],
                       check=True, capture_output=True, timeout=60)
    except (OSError, subprocess.SubprocessError):
        return None
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(certifikat, klic)
    with open(certifikat, "rb") as f:
        pem = f.read()
    shutil.rmtree(slozka, ignore_errors=True)
    server = Server(("127.0.0.1", 0), Obsluha)
    server.certifikat = pem
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that hang up (time-outs, resets) are part of the tests.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError, ssl.SSLError)):
            super().handle_error(request, client_address)


def main():
    global slozka_fixtures
    argumenty = argparse.ArgumentParser()
    argumenty.add_argument("--fixtures", default=".")
    argumenty.add_argument("--limit", type=float, default=600, help="seconds before the server exits by itself")
    a = argumenty.parse_args()
    slozka_fixtures = a.fixtures

    server = Server(("127.0.0.1", 0), Obsluha)
    print(server.server_address[1], flush=True)

    def cekat_na_stdin():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except OSError:
            pass
        konec.set()

    threading.Thread(target=cekat_na_stdin, daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    konec.wait(a.limit)
    konec.set()
    server.shutdown()
    # Stalled handlers have been woken by `konec`; daemon threads end with the process.
    time.sleep(0.05)
    os._exit(0)


if __name__ == "__main__":
    main()
