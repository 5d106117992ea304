"""The ČSFD account side of the fake server: the login page, the login form and the rating forms.

  GET  /prihlaseni/          the login page; its form posts to "http://" + Host + "/login?service=..."
  POST /login                the login form: nick and password of UCET log in (a cookie and a page
                             without the login button), anything else gets the login page again
  POST .../recenze/          a rating form; recorded, 403 without the login cookie
  /_ovladani/csfd/formulare  JSON [[path with query, {field: value}], ...] of every form posted
The rating pages themselves (GET .../recenze/) come from the tests' rules like any other page.
"""

import json
import threading
from urllib.parse import parse_qs

UCET = ("divak", "tajné heslo")
COOKIE = ("csfd_prihlaseni", "ano")

zamek = threading.Lock()
formulare = []


def prihlasovaci_stranka(host):
    return ("<html><body><h1>Přihlášení</h1>"
            '<form action="http://%s/login?service=https%%3A%%2F%%2Fwww.csfd.cz%%2F" method="post">'
            '<input name="nick"><input name="password" type="password">'
            '<button name="send">Přihlásit se</button></form></body></html>' % host).encode()


def zaznamenat(cesta, telo):
    pole = {k: v[0] for k, v in parse_qs(telo.decode("utf-8", "replace"), keep_blank_values=True).items()}
    with zamek:
        formulare.append([cesta, pole])
    return pole


def obslouzit(prikaz, cesta, cela_cesta, hlavicky, telo, ma_cookie):
    """(status, body, headers) for the account's paths, None for anything else."""
    if prikaz == "GET" and cesta == "/prihlaseni/":
        return 200, prihlasovaci_stranka(hlavicky.get("Host", "")), []
    if prikaz == "POST" and cesta == "/login":
        pole = zaznamenat(cela_cesta, telo)
        if (pole.get("nick"), pole.get("password")) == UCET:
            return 200, "<html><body><a href=\"/odhlasit/\">Odhlásit se</a></body></html>".encode(), [
                ("Set-Cookie", "%s=%s; Path=/" % COOKIE)]
        return 200, prihlasovaci_stranka(hlavicky.get("Host", "")), []
    if prikaz == "POST" and cesta.endswith("/recenze/"):
        zaznamenat(cela_cesta, telo)
        if not ma_cookie(*COOKIE):
            return 403, b"not logged in", []
        return 200, b"<html><body>ok</body></html>", []
    return None


def ovladani(cesta):
    if cesta == "/_ovladani/csfd/formulare":
        with zamek:
            return 200, json.dumps(formulare).encode()
    return None


def reset():
    with zamek:
        formulare.clear()
