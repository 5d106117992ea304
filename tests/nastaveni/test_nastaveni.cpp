// The settings file "Kinotrax.ini" and the credentials store.
#include "nastaveni/nastaveni_programu.h"
#include "nastaveni/tajemstvi.h"
#include "support/soubory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {
// UTF-8 byte order mark. The tests expect every written settings file to start with it, and they
// strip it by its length before comparing text.
const QByteArray bom("\xEF\xBB\xBF");

// Writes raw bytes so a test can hand the reader any content, including malformed lines or
// eight-bit text. Returns false if the file cannot be opened or if fewer bytes than given were
// written.
bool Zapsat_bajty(const QString& cesta, const QByteArray& data)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// key → value of every "key=value" line of a file we wrote
QMap<QString, QString> Klice_souboru(const QString& cesta)
{
    QMap<QString, QString> klice;
    // Assumes the layout Zapsat_nastaveni produces: the BOM first and CR LF after each line. A
    // file with bare LF would come back as one long line and yield at most one key.
    const QStringList radky = QString::fromUtf8(Precist_soubor(cesta).mid(bom.size())).split(QStringLiteral("\r\n"));
    for (const QString& r : radky) {
        const qsizetype i = r.indexOf(u'=');
        // Requiring i > 0 skips section headers, blank lines and lines starting with '='. Only the
        // first '=' splits, so "a=b=c" gives key "a" with value "b=c".
        if (i > 0)
            klice.insert(r.left(i), r.mid(i + 1));
    }
    return klice;
}

// Every member differs from its default, conditional keys included.
Nastaveni_programu Vse_zmenene()
{
    // Starts from the defaults, so a member this list forgets keeps its default value;
    // vse_zmenene_meni_kazdy_klic then reports that key as unchanged.
    Nastaveni_programu n;
    n.seznam = QStringLiteral("/home/u/Filmy/Můj seznam.xls");
    // The trailing '|' ends the list, and the Czech letters check that the file is UTF-8 both
    // ways.
    n.seznamy = QStringLiteral("/home/u/Filmy/Můj seznam.xls|/media/u/Disk 2/Čeština ěščřžýáíé.xls|");
    n.nestahovat_verzi = QStringLiteral("2.5.1");
    n.hodnoceni = 8;
    n.vybrat_seznam = false;
    n.pamatovat_filtry = false;
    n.pamatovat_razeni = false;
    n.razeni = 1;
    n.razeni_sloupec = 11;
    n.razeni_souboru = 0;
    n.uprednostnit_prehrane = true;
    n.zobrazovat_cestu = true;
    n.zobrazovat_velikost = true;
    n.pamatovat_pozici = true;
    // A negative coordinate checks that the sign survives writing and reading.
    n.pozice_x = -8;
    n.pozice_y = 33;
    n.pamatovat_velikost = true;
    n.velikost_x = 1300;
    n.velikost_y = 900;
    n.stav_okna = 1;
    // 4000 and 1500 lie inside the ranges the reader enforces (cteni raises 10 to 1000 and lowers
    // 99999 to 25000), so the round trip keeps them.
    n.HD_film_min = 4000;
    n.HD_serial_min = 1500;
    n.stahovat_moje_hodnoceni = true;
    n.login = QStringLiteral("pepa.novák");
    // The '=' and spaces inside the password check that the credentials store returns the value
    // whole.
    n.heslo = QStringLiteral("tajné = heslo");
    n.moje_hodnoceni = true;
    n.oznacovat_radek_pod_mysi = false;
    // Pure blue needs leading zeros in hex ("0000FF" in tvar_souboru), so dropping them would show
    // up here.
    n.barva_radku_pod_mysi = 0x0000FF;
    n.prejit_na_radek_pod_mysi = 3;
    n.kinotrax_com_login = QStringLiteral("pepa@example.cz");
    // A SHA-512 hex digest gives a long ASCII credential value of 128 characters.
    n.kinotrax_com_heslo = QString::fromLatin1(QCryptographicHash::hash("heslo", QCryptographicHash::Sha512).toHex());
    n.sablona = QStringLiteral("Moje šablona");
    n.originalni_nazev = true;
    n.obe_hodnoceni = true;
    n.zhlednuto = true;
    n.zhlednuto_s_datem = true;
    n.sloupec_pridano = true;
    n.stari_do = 30;
    n.vlastni1 = true;
    n.vlastni1_nazev = QStringLiteral("Půjčeno");
    n.vlastni2 = true;
    n.vlastni2_nazev = QStringLiteral("Kde");
    n.vlastni3 = true;
    n.vlastni3_nazev = QStringLiteral("Médium");
    n.poznamka = true;
    n.herci_s_fotkami = false;
    n.automaticky_ulozit_pri_zavreni = false;
    n.automaticky_ukladat_prubezne = false;
    // 15 lies inside 1..60, the range cteni shows the reader clamps to (0 reads as 1, 500 as 60).
    n.automaticky_ukladat_po = 15;
    n.automaticky_oznacit_zhlednuty = false;
    n.rolovat = true;
    n.pokud_neexistuje = 3;
    n.pokud_neexistuje_podminka_disk = true;
    n.aktualizace = 2;
    n.zalohovat = false;
    n.vyzvat_k_ohodnoceni = true;
    n.vzhled = QStringLiteral("Auric");
    n.poznamka_zmena_sirky = -40;
    n.filmy_hledat_podle_nazvu_slozky = true;
    n.ignorovat_odebrane = false;
    n.nazev_podle_souboru = true;
    n.pouze_vybrane_zanry = true;
    n.vsechny_vybrane_zanry = true;
    n.pouze_vybrane_zeme = true;
    n.vsechny_vybrane_zeme = true;
    n.tisk_obrazek = false;
    n.tisk_hraji = false;
    n.tisk_obsah = false;
    n.tisk_strankovani = false;
    n.tisk_originalni_nazev = true;
    n.prejmenovat_podle_nazvu = 1;
    // Leading spaces and a non-ASCII dash survive only because the writer puts this key in double
    // quotes; unquoted values are trimmed on reading (row "bez uvozovek mezery pryč").
    n.nahradit_dvojtecku = QStringLiteral("  – ");
    // A single space would read back as empty without the quotes the writer puts around this key.
    n.nahradit_lomitko = QStringLiteral(" ");
    n.prejmenovat_slozku = true;
    n.prejmenovani_udaje = QStringLiteral("%nazev% (%rok%)");
    n.prejmenovani_ponechat = QStringLiteral("CZ dabing");
    n.posledni_verze = QStringLiteral("2.6.0");
    n.umisteni_posledni_slozky_s_filmy = QStringLiteral("/media/u/Filmy/Nové");
    n.neukladat_originalni_nazev = true;
    return n;
}

// The members the reading table below looks at, as text.
QString Text_clenu(const Nastaveni_programu& n, const QString& klic)
{
    // Booleans become "0" or "1" through the integer overload. The colour becomes lowercase hex
    // without padding, so the default 0xFCE4D0 reads as "fce4d0" and 0xff as "ff".
    if (klic == "seznamy") return n.seznamy;
    if (klic == "rolovat") return QString::number(n.rolovat);
    if (klic == "vybrat_seznam") return QString::number(n.vybrat_seznam);
    if (klic == "hodnoceni") return QString::number(n.hodnoceni);
    if (klic == "stari_do") return QString::number(n.stari_do);
    if (klic == "HD_film_min") return QString::number(n.HD_film_min);
    if (klic == "HD_serial_min") return QString::number(n.HD_serial_min);
    if (klic == "automaticky_ukladat_po") return QString::number(n.automaticky_ukladat_po);
    if (klic == "barva_radku_pod_mysi") return QString::number(n.barva_radku_pod_mysi, 16);
    if (klic == "nahradit_dvojtecku") return n.nahradit_dvojtecku;
    if (klic == "nahradit_lomitko") return n.nahradit_lomitko;
    if (klic == "vzhled") return n.vzhled;
    if (klic == "seznam") return n.seznam;
    // Aborts the whole run, so every key used in cteni_data needs a branch here.
    qFatal("Text_clenu: unknown key %s", qPrintable(klic));
}
}  // namespace

// One temporary folder serves the whole run. init deletes only Kinotrax.ini before each test;
// other files (a.ini, b.ini, samotna.ini) are overwritten on each use. Nothing here resets the
// credentials store between tests, so tests that check it first write what they later read.
class Test_nastaveni : public QObject {
    Q_OBJECT
    QTemporaryDir slozka;
    // With no argument this gives the settings file; other names give side files in the same
    // folder.
    QString Cesta(const QString& nazev = QStringLiteral("Kinotrax.ini")) const { return slozka.filePath(nazev); }

private slots:
    void initTestCase()
    {
        // The store must keep everything in memory here, never reach a keyring.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Every path below depends on the temporary folder, so its creation is checked before
        // anything else.
        QVERIFY(slozka.isValid());
    }
    // Runs before every test function and before every data row, so each test starts without a
    // settings file.
    void init() { QFile::remove(Cesta()); }

    // A missing file makes the reader return false, yet it still resets every member to its
    // default rather than keeping the caller's values. The spelled-out defaults are those other
    // tests rely on, such as 7 for hodnoceni and fce4d0 for the colour.
    void chybejici_soubor()
    {
        Nastaveni_programu n = Vse_zmenene();
        QVERIFY(!Nacist_nastaveni(Cesta(), n));
        QVERIFY(n == Nastaveni_programu{});
        QCOMPARE(n.hodnoceni, 7);
        QCOMPARE(n.velikost_x, 1084);
        QCOMPARE(n.velikost_y, 728);
        QCOMPARE(n.barva_radku_pod_mysi, 0xFCE4D0u);
        QCOMPARE(n.sablona, QStringLiteral("schránka"));
        QCOMPARE(n.vlastni2_nazev, QStringLiteral("Vlastní 2"));
        QCOMPARE(n.nahradit_dvojtecku, QStringLiteral(" - "));
        QCOMPARE(n.posledni_verze, QStringLiteral("0"));
        QVERIFY(n.vybrat_seznam && n.tisk_strankovani && !n.rolovat);
    }

    // A settings file that is a FIFO is not read (the read would block for ever) nor replaced.
    void nastaveni_v_roure()
    {
        // mkfifo returns 0 on success; mode 0600 gives the owner read and write access.
        QCOMPARE(mkfifo(QFile::encodeName(Cesta()).constData(), 0600), 0);
        Nastaveni_programu n = Vse_zmenene();
        QVERIFY(!Nacist_nastaveni(Cesta(), n));
        QVERIFY(n == Nastaveni_programu{});
        // The writer refuses the FIFO and leaves it in place, so the path is still not a regular
        // file afterwards.
        QVERIFY(!Zapsat_nastaveni(Cesta(), n));
        QVERIFY(!QFileInfo(Cesta()).isFile());
    }

    // Guards the round trip below: the changed settings really change every key that is written.
    void vse_zmenene_meni_kazdy_klic()
    {
        Nastaveni_programu vychozi;
        // Turning on the three switches and setting a login makes file a carry the conditional
        // keys too, so both files list the same keys.
        vychozi.pamatovat_pozici = vychozi.pamatovat_velikost = vychozi.neukladat_originalni_nazev = true;
        vychozi.login = QStringLiteral("x");
        QVERIFY(Zapsat_nastaveni(Cesta(QStringLiteral("a.ini")), vychozi));
        QVERIFY(Zapsat_nastaveni(Cesta(QStringLiteral("b.ini")), Vse_zmenene()));
        const QMap<QString, QString> a = Klice_souboru(Cesta(QStringLiteral("a.ini")));
        const QMap<QString, QString> b = Klice_souboru(Cesta(QStringLiteral("b.ini")));
        QCOMPARE(b.keys(), a.keys());
        QCOMPARE(b.size(), 77);  // every key but the two credentials
        // These switches are true in both files because they let the conditional keys be written.
        // They are therefore the only keys allowed to hold equal values.
        const QStringList prepinace{"pamatovat_pozici", "pamatovat_velikost", "neukladat_originalni_nazev"};
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            if (!prepinace.contains(it.key()))
                QVERIFY2(it.value() != a.value(it.key()), qPrintable(it.key()));
        // Neither password reaches the file, so whether they differ from the empty default is
        // checked here instead.
        QVERIFY(!Vse_zmenene().heslo.isEmpty() && !Vse_zmenene().kinotrax_com_heslo.isEmpty());
    }

    void zapis_a_cteni_data()
    {
        QTest::addColumn<bool>("zmenene");
        QTest::newRow("výchozí") << false;
        // Each row writes one set and reads it into an object holding the other set. Every member
        // must then be overwritten from the file rather than left as it was.
        QTest::newRow("vše změněno") << true;
    }
    void zapis_a_cteni()
    {
        QFETCH(bool, zmenene);
        const Nastaveni_programu puvodni = zmenene ? Vse_zmenene() : Nastaveni_programu{};
        QVERIFY(Zapsat_nastaveni(Cesta(), puvodni));
        // Reading into the opposite values proves the reader assigns each member instead of merely
        // skipping defaults.
        Nastaveni_programu n = zmenene ? Nastaveni_programu{} : Vse_zmenene();
        QVERIFY(Nacist_nastaveni(Cesta(), n));
        QVERIFY(n == puvodni);
        // Spelled out for the values most easily mangled.
        QCOMPARE(n.seznam, puvodni.seznam);
        QCOMPARE(n.seznamy, puvodni.seznamy);
        QCOMPARE(n.nahradit_dvojtecku, puvodni.nahradit_dvojtecku);
        QCOMPARE(n.nahradit_lomitko, puvodni.nahradit_lomitko);
        QCOMPARE(n.barva_radku_pod_mysi, puvodni.barva_radku_pod_mysi);
        // The passwords come back through the credentials store, not the file (see
        // hesla_mimo_soubor).
        QCOMPARE(n.heslo, puvodni.heslo);
        QCOMPARE(n.kinotrax_com_heslo, puvodni.kinotrax_com_heslo);
    }

    void tvar_souboru()
    {
        Nastaveni_programu n;
        n.seznam = QStringLiteral("/home/u/Filmy/Můj seznam.xls");
        n.seznamy = QStringLiteral("/home/u/Filmy/Můj seznam.xls|/home/u/b.xls|");
        n.pamatovat_pozici = true;
        n.pozice_x = -8;
        n.pozice_y = 20;
        n.velikost_x = 1200;
        n.velikost_y = 900;  // not written: the size is not remembered
        // A password without a login: the expected text below has neither a login line nor a heslo
        // line.
        n.heslo = QStringLiteral("bez loginu");
        n.kinotrax_com_heslo = QStringLiteral("0123abcd");
        // Written as six uppercase hex digits with leading zeros: "0000FF".
        n.barva_radku_pod_mysi = 0x0000FF;
        QVERIFY(Zapsat_nastaveni(Cesta(), n));

        // Fixes the exact output: the section header, the key order, velikost_x written while
        // velikost_y and stav_okna are left out, the two replacement strings in quotes, and no
        // neukladat_originalni_nazev line while it is false.
        const QString ocekavano = QStringLiteral(R"([hlavní]
seznam=/home/u/Filmy/Můj seznam.xls
seznamy=/home/u/Filmy/Můj seznam.xls|/home/u/b.xls|
nestahovat_verzi=
hodnoceni=7
vybrat_seznam=1
pamatovat_filtry=1
pamatovat_razeni=1
razeni=0
razeni_sloupec=0
razeni_souboru=1
uprednostnit_prehrane=0
zobrazovat_cestu=0
zobrazovat_velikost=0
pamatovat_pozici=1
pozice_x=-8
pozice_y=20
pamatovat_velikost=0
velikost_x=1200
HD_film_min=2000
HD_serial_min=1000
stahovat_moje_hodnoceni=0
moje_hodnoceni=0
oznacovat_radek_pod_mysi=1
barva_radku_pod_mysi=0000FF
prejit_na_radek_pod_mysi=0
kinotrax_com_login=
sablona=schránka
originalni_nazev=0
obe_hodnoceni=0
zhlednuto=0
zhlednuto_s_datem=0
sloupec_pridano=0
stari_do=7
vlastni1=0
vlastni1_nazev=Vlastní 1
vlastni2=0
vlastni2_nazev=Vlastní 2
vlastni3=0
vlastni3_nazev=Vlastní 3
poznamka=0
herci_s_fotkami=1
automaticky_ulozit_pri_zavreni=1
automaticky_ukladat_prubezne=1
automaticky_ukladat_po=5
automaticky_oznacit_zhlednuty=1
rolovat=0
pokud_neexistuje=0
pokud_neexistuje_podminka_disk=0
aktualizace=0
zalohovat=1
vyzvat_k_ohodnoceni=0
vzhled=Windows
poznamka_zmena_sirky=0
filmy_hledat_podle_nazvu_slozky=0
ignorovat_odebrane=1
nazev_podle_souboru=0
pouze_vybrane_zanry=0
vsechny_vybrane_zanry=0
pouze_vybrane_zeme=0
vsechny_vybrane_zeme=0
tisk_obrazek=1
tisk_hraji=1
tisk_obsah=1
tisk_strankovani=1
tisk_originalni_nazev=0
prejmenovat_podle_nazvu=0
nahradit_dvojtecku=" - "
nahradit_lomitko="-"
prejmenovat_slozku=0
prejmenovani_udaje=
prejmenovani_ponechat=
posledni_verze=0
umisteni_posledni_slozky_s_filmy=
)");
        QString s_crlf = ocekavano;
        // The raw string uses LF for readability. The file ends every line with CR LF, the last
        // one included.
        s_crlf.replace(u'\n', QStringLiteral("\r\n"));
        const QByteArray obsah = Precist_soubor(Cesta());
        // The text comparison gives a readable difference on failure, and the byte comparison then
        // also checks the BOM.
        QCOMPARE(QString::fromUtf8(obsah.mid(bom.size())), s_crlf);
        QCOMPARE(obsah, bom + s_crlf.toUtf8());
    }

    void podminene_klice_data()
    {
        QTest::addColumn<bool>("pozice");
        QTest::addColumn<bool>("velikost");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("neukladat");
        QTest::addColumn<QStringList>("pritomne");
        // Each row turns on one condition and lists the keys it alone brings into the file.
        // pamatovat_pozici brings both coordinates, pamatovat_velikost brings velikost_y and
        // stav_okna, a non-empty login brings login, and the last switch brings its own key.
        QTest::newRow("nic") << false << false << QString() << false << QStringList{};
        QTest::newRow("pozice") << true << false << QString() << false << QStringList{"pozice_x", "pozice_y"};
        QTest::newRow("velikost") << false << true << QString() << false << QStringList{"velikost_y", "stav_okna"};
        QTest::newRow("login") << false << false << "pepa" << false << QStringList{"login"};
        QTest::newRow("neukládat") << false << false << QString() << true << QStringList{"neukladat_originalni_nazev"};
    }
    void podminene_klice()
    {
        QFETCH(bool, pozice);
        QFETCH(bool, velikost);
        QFETCH(QString, login);
        QFETCH(bool, neukladat);
        QFETCH(QStringList, pritomne);
        Nastaveni_programu n;
        n.pamatovat_pozici = pozice;
        n.pamatovat_velikost = velikost;
        n.login = login;
        // The password is set in every row, so its absence from the file is checked with and
        // without a login.
        n.heslo = QStringLiteral("heslo");
        n.neukladat_originalni_nazev = neukladat;
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        const QMap<QString, QString> klice = Klice_souboru(Cesta());
        for (const QString k : {"pozice_x", "pozice_y", "velikost_y", "stav_okna", "login", "neukladat_originalni_nazev"})
            QVERIFY2(klice.contains(k) == pritomne.contains(k), qPrintable(k));
        // velikost_x and both pamatovat_ switches are written whatever their values.
        QVERIFY(klice.contains("velikost_x"));
        QVERIFY(klice.contains("pamatovat_pozici") && klice.contains("pamatovat_velikost"));
        QVERIFY(!klice.contains("heslo") && !klice.contains("kinotrax_com_heslo"));
    }

    void cteni_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<QString>("hodnota");
        // ';' separators in a list are read as '|', so "/a/x.xls;/b/y.xls;" becomes
        // "/a/x.xls|/b/y.xls|".
        QTest::newRow("středníky v seznamech") << QByteArray("[hlavní]\r\nseznamy=/a/x.xls;/b/y.xls;\r\n") << "seznamy" << "/a/x.xls|/b/y.xls|";
        // rolovat defaults to 0, so 5 and -1 reading as 1 show that any non-zero integer is true.
        // vybrat_seznam defaults to 1, so the "abc" and empty rows cannot tell a true value from a
        // kept default.
        QTest::newRow("bool 5") << QByteArray("[hlavní]\nrolovat=5\n") << "rolovat" << "1";
        QTest::newRow("bool -1") << QByteArray("[hlavní]\nrolovat=-1\n") << "rolovat" << "1";
        QTest::newRow("bool 0") << QByteArray("[hlavní]\nvybrat_seznam=0\n") << "vybrat_seznam" << "0";
        QTest::newRow("bool abc") << QByteArray("[hlavní]\nvybrat_seznam=abc\n") << "vybrat_seznam" << "1";
        QTest::newRow("bool prázdný") << QByteArray("[hlavní]\nvybrat_seznam=\n") << "vybrat_seznam" << "1";
        // Integers must parse whole: "12x" is rejected and the default 7 stays.
        QTest::newRow("celé číslo abc") << QByteArray("[hlavní]\nhodnoceni=abc\n") << "hodnoceni" << "7";
        QTest::newRow("celé číslo 12x") << QByteArray("[hlavní]\nstari_do=12x\n") << "stari_do" << "7";
        QTest::newRow("mezery kolem") << QByteArray("[hlavní]\n  stari_do =  30  \n") << "stari_do" << "30";
        // One outer pair of matching double or single quotes is removed. "\"\"-\"\"" keeps its
        // inner pair, and an unmatched quote stays in the value.
        QTest::newRow("uvozovky") << QByteArray("[hlavní]\nnahradit_dvojtecku=\" - \"\n") << "nahradit_dvojtecku" << " - ";
        QTest::newRow("uvozovky jinde") << QByteArray("[hlavní]\nvzhled=\"Auric\"\n") << "vzhled" << "Auric";
        QTest::newRow("apostrofy") << QByteArray("[hlavní]\nvzhled='Auric'\n") << "vzhled" << "Auric";
        QTest::newRow("jen jeden pár") << QByteArray("[hlavní]\nnahradit_lomitko=\"\"-\"\"\n") << "nahradit_lomitko" << "\"-\"";
        QTest::newRow("nepárová uvozovka") << QByteArray("[hlavní]\nvzhled=\"Auric\n") << "vzhled" << "\"Auric";
        QTest::newRow("bez uvozovek mezery pryč") << QByteArray("[hlavní]\nnahradit_dvojtecku= _ \n") << "nahradit_dvojtecku" << "_";
        // Key and section names match regardless of case, the non-ASCII Í in "[HLAVNÍ]" included.
        QTest::newRow("velikost písmen klíče") << QByteArray("[hlavní]\nVYBRAT_SEZNAM=0\n") << "vybrat_seznam" << "0";
        QTest::newRow("velikost písmen HD") << QByteArray("[hlavní]\nhd_FILM_min=3000\n") << "HD_film_min" << "3000";
        QTest::newRow("velikost písmen sekce") << QByteArray("[HLAVNÍ]\nhodnoceni=8\n") << "hodnoceni" << "8";
        // The first occurrence of a key wins.
        QTest::newRow("první výskyt") << QByteArray("[hlavní]\nhodnoceni=8\nhodnoceni=7\n") << "hodnoceni" << "8";
        // Only the first "[hlavní]" section counts. Keys in other sections, in a later second
        // "[hlavní]" or before any section keep their defaults.
        QTest::newRow("jiná sekce") << QByteArray("[hlavní]\nvzhled=Auric\n[jiná]\nhodnoceni=8\n") << "hodnoceni" << "7";
        QTest::newRow("druhá sekce hlavní") << QByteArray("[hlavní]\nvzhled=Auric\n[jiná]\n[hlavní]\nhodnoceni=8\n") << "hodnoceni" << "7";
        QTest::newRow("před sekcí") << QByteArray("hodnoceni=8\n[hlavní]\nvzhled=Auric\n") << "hodnoceni" << "7";
        // The colour is hex without a prefix and of any length. An "0x" prefix, a non-hex word or
        // an empty value keeps the default fce4d0.
        QTest::newRow("barva") << QByteArray("[hlavní]\nbarva_radku_pod_mysi=7F7FFF\n") << "barva_radku_pod_mysi" << "7f7fff";
        QTest::newRow("barva krátká") << QByteArray("[hlavní]\nbarva_radku_pod_mysi=ff\n") << "barva_radku_pod_mysi" << "ff";
        QTest::newRow("barva 0x") << QByteArray("[hlavní]\nbarva_radku_pod_mysi=0x12\n") << "barva_radku_pod_mysi" << "fce4d0";
        QTest::newRow("barva nesmysl") << QByteArray("[hlavní]\nbarva_radku_pod_mysi=zelená\n") << "barva_radku_pod_mysi" << "fce4d0";
        QTest::newRow("barva prázdná") << QByteArray("[hlavní]\nbarva_radku_pod_mysi=\n") << "barva_radku_pod_mysi" << "fce4d0";
        // The BOM is optional; without it the bytes are still read as UTF-8.
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[hlavní]\r\nseznam=/home/u/Můj.xls\r\n") << "seznam" << "/home/u/Můj.xls";
        QTest::newRow("UTF-8 bez BOM") << QByteArray("[hlavní]\nseznam=/home/u/Můj.xls\n") << "seznam" << "/home/u/Můj.xls";
        // 0xED, 0xE1, 0xE9 mean í, á, é in both Windows-1250 and Latin-1
        QTest::newRow("osmibitové") << QByteArray("[hlavn\xED]\nseznam=/home/u/Fr\xE1ze \xE9.xls\n") << "seznam" << "/home/u/Fráze é.xls";
        // ...while 0xF8, 0x9A, 0x9E are ř, š, ž only in Windows-1250
        QTest::newRow("osmibitové řšž") << QByteArray("[hlavn\xED]\nseznam=/home/u/\xF8\x9A\x9E.xls\n") << "seznam" << "/home/u/řšž.xls";
        // A stored 0 reads as 8, neither kept nor replaced by the default 7.
        QTest::newRow("hodnocení jiné než ČSFD") << QByteArray("[hlavní]\nhodnoceni=0\n") << "hodnoceni" << "8";
        // Values outside the allowed range are clamped to its nearest end: 0 → 1, 500 → 60, 10 →
        // 1000, 99999 → 25000.
        QTest::newRow("ukládat po 0") << QByteArray("[hlavní]\nautomaticky_ukladat_po=0\n") << "automaticky_ukladat_po" << "1";
        QTest::newRow("ukládat po 500") << QByteArray("[hlavní]\nautomaticky_ukladat_po=500\n") << "automaticky_ukladat_po" << "60";
        QTest::newRow("HD film pod rozsahem") << QByteArray("[hlavní]\nHD_film_min=10\n") << "HD_film_min" << "1000";
        QTest::newRow("HD seriál nad rozsahem") << QByteArray("[hlavní]\nHD_serial_min=99999\n") << "HD_serial_min" << "25000";
    }
    void cteni()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QString, klic);
        QFETCH(QString, hodnota);
        // init removed the file, so these bytes are its whole content.
        QVERIFY(Zapsat_bajty(Cesta(), soubor));
        Nastaveni_programu n;
        QVERIFY(Nacist_nastaveni(Cesta(), n));
        QCOMPARE(Text_clenu(n, klic), hodnota);
    }

    void chybejici_klice_vychozi()
    {
        // One known key and one unknown key. The unknown key is ignored, and every member other
        // than hodnoceni must return to its default, whatever it held before.
        QVERIFY(Zapsat_bajty(Cesta(), "[hlavní]\r\nhodnoceni=8\r\nneznamy=1\r\n"));
        Nastaveni_programu n = Vse_zmenene();
        QVERIFY(Nacist_nastaveni(Cesta(), n));
        Nastaveni_programu ocekavano;
        ocekavano.hodnoceni = 8;
        QVERIFY(n == ocekavano);
    }

    // Both passwords go to the credentials store under their member names. The file holds neither
    // the values nor their keys, and reading fills both back from the store.
    void hesla_mimo_soubor()
    {
        const Nastaveni_programu n = Vse_zmenene();
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        const QByteArray obsah = Precist_soubor(Cesta());
        QVERIFY(!obsah.contains(n.heslo.toUtf8()));
        QVERIFY(!obsah.contains(n.kinotrax_com_heslo.toUtf8()));
        // The leading newline ties the match to a line start, so only a line for heslo itself
        // counts.
        QVERIFY(!obsah.contains("\nheslo="));
        QVERIFY(!obsah.contains("kinotrax_com_heslo="));
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("heslo")), n.heslo);
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("kinotrax_com_heslo")), n.kinotrax_com_heslo);

        Nastaveni_programu precteno;
        QVERIFY(Nacist_nastaveni(Cesta(), precteno));
        QCOMPARE(precteno.heslo, n.heslo);
        QCOMPARE(precteno.kinotrax_com_heslo, n.kinotrax_com_heslo);
    }

    void stare_heslo_v_souboru()
    {
        // Ulozit_tajemstvi returns false when it keeps the value only in memory (see
        // tajemstvi_v_pameti). Preloading a different value shows which source reading prefers.
        QVERIFY(!Ulozit_tajemstvi(QStringLiteral("heslo"), QStringLiteral("z úložiště")));  // the file must win
        QVERIFY(Zapsat_bajty(Cesta(), "[hlavní]\r\nlogin=pepa\r\nheslo=staré\r\nkinotrax_com_heslo=abc123\r\nvzhled=Auric\r\n"));
        Nastaveni_programu n;
        QVERIFY(Nacist_nastaveni(Cesta(), n));
        QCOMPARE(n.heslo, QStringLiteral("staré"));
        QCOMPARE(n.kinotrax_com_heslo, QStringLiteral("abc123"));

        // Writing moves both passwords out of the file into the store, and the next read still
        // returns them.
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        const QByteArray obsah = Precist_soubor(Cesta());
        // The login line is matched with its line breaks, so it must remain a whole line of its
        // own.
        QVERIFY(obsah.contains("\r\nlogin=pepa\r\n"));
        QVERIFY(!obsah.contains("heslo="));
        QVERIFY(!obsah.contains("staré") && !obsah.contains("abc123"));
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("heslo")), QStringLiteral("staré"));

        Nastaveni_programu znovu;
        QVERIFY(Nacist_nastaveni(Cesta(), znovu));
        QCOMPARE(znovu.heslo, QStringLiteral("staré"));
        QCOMPARE(znovu.kinotrax_com_heslo, QStringLiteral("abc123"));
    }

    void smazany_login()
    {
        // First puts both passwords into the store, so their removal below can be seen.
        Nastaveni_programu n = Vse_zmenene();
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("heslo")), n.heslo);

        n.login.clear();  // the password stays in the dialog's memory, but must not be kept
        n.kinotrax_com_heslo.clear();
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        QVERIFY(!Klice_souboru(Cesta()).contains("login"));
        // With the login cleared, the stored heslo is removed even though n.heslo still holds it;
        // the cleared kinotrax_com_heslo is removed too.
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("heslo")), QString());
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("kinotrax_com_heslo")), QString());

        Nastaveni_programu precteno;
        QVERIFY(Nacist_nastaveni(Cesta(), precteno));
        QVERIFY(precteno.login.isEmpty() && precteno.heslo.isEmpty() && precteno.kinotrax_com_heslo.isEmpty());
    }

    void jine_sekce_data()
    {
        QTest::addColumn<QByteArray>("puvodni");
        QTest::addColumn<QString>("ocekavano");  // "<hlavní>" stands for our whole section
        // Our section is replaced where it stands and its unknown key neznamy is dropped.
        // Comments, blank lines, other sections and their odd spacing are kept as they were.
        QTest::newRow("uprostřed")
            << QByteArray("; poznámka\r\n[jiná]\r\na=1\r\n b = x \r\n\r\n[hlavní]\r\nneznamy=5\r\nhodnoceni=8\r\n[další]\r\nc=Ž\r\n")
            << "; poznámka\n[jiná]\na=1\n b = x \n\n<hlavní>\n[další]\nc=Ž";
        // Without our section, it is appended after the other content. The bare LF line ends come
        // out as CR LF, since the expected text is converted below.
        QTest::newRow("chybí, přidá se na konec") << QByteArray("[jiná]\na=1\n") << "[jiná]\na=1\n<hlavní>";
        // A second "[hlavní]" section of any letter case is dropped together with its keys.
        QTest::newRow("dvakrát") << QByteArray("[hlavní]\nhodnoceni=8\n[jiná]\na=1\n[Hlavní]\nstary=1\n") << "<hlavní>\n[jiná]\na=1";
        // The BOM at the start is not doubled, and the section is found in capitals.
        QTest::newRow("s BOM, velkými") << QByteArray("\xEF\xBB\xBF[jiná]\r\na=1\r\n[HLAVNÍ]\r\nx=1\r\n") << "[jiná]\na=1\n<hlavní>";
    }
    void jine_sekce()
    {
        QFETCH(QByteArray, puvodni);
        QFETCH(QString, ocekavano);
        Nastaveni_programu n;
        n.vzhled = QStringLiteral("Auric");
        // Writing to a file of its own gives the exact text of our section, which stands in for
        // "<hlavní>" in the expected text.
        QVERIFY(Zapsat_nastaveni(Cesta(QStringLiteral("samotna.ini")), n));
        QString nase = QString::fromUtf8(Precist_soubor(Cesta(QStringLiteral("samotna.ini"))).mid(bom.size()));
        nase.chop(2);  // the last line's CR LF

        QVERIFY(Zapsat_bajty(Cesta(), puvodni));
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        ocekavano.replace(u'\n', QStringLiteral("\r\n"));
        ocekavano.replace(QStringLiteral("<hlavní>"), nase);
        // Expected: one BOM, then the rewritten content with CR LF throughout, ending with a final
        // CR LF.
        QCOMPARE(QString::fromUtf8(Precist_soubor(Cesta())), QString::fromUtf8(bom) + ocekavano + QStringLiteral("\r\n"));

        Nastaveni_programu precteno;
        QVERIFY(Nacist_nastaveni(Cesta(), precteno));
        // The kept sections do not disturb reading: only our section's values come back.
        QVERIFY(precteno == n);
    }

    // A line break in a value must not start a key of its own.
    void zalomeni_v_hodnote()
    {
        Nastaveni_programu n;
        // Each line-break character becomes one space, so CR LF gives two spaces and the embedded
        // "hodnoceni=8" never forms a line; hodnoceni stays 7.
        n.vlastni1_nazev = QStringLiteral("Kde\r\nhodnoceni=8");
        n.prejmenovani_udaje = QStringLiteral("a\nb");
        QVERIFY(Zapsat_nastaveni(Cesta(), n));
        Nastaveni_programu precteno;
        QVERIFY(Nacist_nastaveni(Cesta(), precteno));
        QCOMPARE(precteno.hodnoceni, 7);
        QCOMPARE(precteno.vlastni1_nazev, QStringLiteral("Kde  hodnoceni=8"));
        QCOMPARE(precteno.prejmenovani_udaje, QStringLiteral("a b"));
    }

    void chybejici_slozka()
    {
        const QString cesta = Cesta(QStringLiteral("neni/Kinotrax.ini"));
        // The writer does not create a missing folder, and it fails without leaving a file or the
        // folder behind.
        QVERIFY(!Zapsat_nastaveni(cesta, Nastaveni_programu{}));
        QVERIFY(!QFile::exists(cesta));
        QVERIFY(!QDir(Cesta(QStringLiteral("neni"))).exists());
    }

    void tajemstvi_v_pameti()
    {
        // An unknown key reads as an empty string.
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("nikdy")), QString());
        QVERIFY(!Ulozit_tajemstvi(QStringLiteral("klic"), QStringLiteral("hodnota ž")));  // memory only
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("klic")), QStringLiteral("hodnota ž"));
        // Storing an empty value removes the entry, so it then reads as empty.
        QVERIFY(!Ulozit_tajemstvi(QStringLiteral("klic"), QString()));
        QCOMPARE(Nacist_tajemstvi(QStringLiteral("klic")), QString());
    }

    // A session bus that cannot be reached: the real keyring code runs and fails, nothing hangs,
    // the value stays in memory.
    void nedostupna_klicenka()
    {
        // Points the bus at a socket path in the temporary folder where nothing exists, so
        // connecting fails at once.
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Cesta(QStringLiteral("zadna_sbernice"))).toLocal8Bit());
        const bool ulozeno = Ulozit_tajemstvi(QStringLiteral("klicenka"), QStringLiteral("v paměti"));
        const QString precteno = Nacist_tajemstvi(QStringLiteral("klicenka"));
        // Unset before the checks, because a failing QVERIFY returns from the test and would
        // otherwise leave the variable set for later tests.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QVERIFY(!ulozeno);
        QCOMPARE(precteno, QStringLiteral("v paměti"));
    }
};

QTEST_GUILESS_MAIN(Test_nastaveni)
#include "test_nastaveni.moc"
