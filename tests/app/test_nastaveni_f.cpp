// The dialog "Nastavení" driven offscreen: what each control writes and announces, the account
// fields, the missing-file options, the style message, closing and the desktop-shortcut offer.
#include "app/nastaveni_f.h"
#include "app/vzhled.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/datova_slozka.h"
#include "platforma/zastupce.h"
#include "support/okna.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Tests for the settings dialog Nastaveni_f working on a Spravce_nastaveni. Each test builds a
// manager from a Nastaveni_programu value, opens the dialog on it, and drives controls reached
// through Prvek by their object names. It then checks three things: the whole stored struct
// through *s or s->, the Oblast carried by each zmeneno signal, and the dialog's own signals.
// Message boxes go through Skriptovane_otazky, which records each one in zaznamy and takes its
// answers from odpovedi in order. The metatype declaration lets N be a QTest data column and
// travel in QVariant.
Q_DECLARE_METATYPE(Nastaveni_programu)

namespace {

using N = Nastaveni_programu;
using Oblast = Spravce_nastaveni::Oblast;

// Starts from a default-constructed struct and applies one lambda, so a data row states only the
// fields that differ from the defaults. Comparing the whole result with *s then also proves that
// no other field changed.
N S(const std::function<void(N&)>& zmena)
{
    N n;
    zmena(n);
    return n;
}

// Types a text that may hold Czech letters (QTest::keyClicks takes ASCII only).
void Napsat(QWidget* w, const QString& text)
{
    // Each character goes as a press and a release with Key_unknown, carrying the character as its
    // text, so a line edit inserts it as typed text. Each character therefore produces its own
    // edit, which is why "Půjčeno" counts as 7 changes further down.
    for (QChar c : text) {
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &uvolneni);
    }
}

// Keyboard tests need the dialog to be the active window. A failed activation only warns, so on a
// platform that never activates windows the test still runs and fails at its own checks.
void Ukazat(QDialog& d)
{
    d.show();
    if (!QTest::qWaitForWindowActive(&d))
        qWarning("okno se neaktivovalo");
}

// SHA-512 digests computed independently (Python hashlib) of "abcdef", "žluťoučký kůň" in UTF-8 and 99 × "a".
const QString digest_abcdef = QStringLiteral(
    "e32ef19623e8ed9d267f657a81944b3d07adbb768518068e88435745564e8d4150a0a703be2a7d88b61e3d390c2bb97e2d4c311fdc69d6b1267f05f59aa920e7");
const QString digest_kun = QStringLiteral(
    "fd64e2e3b7dad86795a685a78fe88cccb7d16788e6d0959694a96e1356aee4c2a01a5b9d12c31657386d4c631e56363b92124b7fd2cf6d71fb88583c79c24459");
const QString digest_99a = QStringLiteral(
    "21883a9b2ffa353c93fea49ea8b92be22797e6e8b360ebac8ed894b702766458a825adf67d9561d6758f5f9cc3aec7a4b2e4464a08e6959029dbc0b2f3fc6105");

const QString nazev_zastupce = QStringLiteral("Vytvoření zástupce na ploše");
const QString otazka_zastupce = QStringLiteral(
    "Chcete vytvořit zástupce na ploše?\rPokud máte omezená práva na počítači (např. ve škole či v práci),\rtak je "
    "doporučeno vytvořit zástupce jen pro svůj účet.");

}  // namespace

// Test object; data holds the temporary data folder of the running test, and otevrene_adresy
// collects the URLs that QDesktopServices hands to Otevrit_adresu instead of opening them.
class Test_nastaveni_f : public QObject {
    Q_OBJECT
    std::optional<Docasna_datova_slozka> data;
    QList<QUrl> otevrene_adresy;

public slots:
    // Must stay a public slot with exactly this name, because setUrlHandler is given the name as a
    // string and the slot is invoked by that name.
    void Otevrit_adresu(const QUrl& adresa) { otevrene_adresy << adresa; }

private slots:
    // Runs before every test function and every data row, so each gets a fresh data folder;
    // cleanup destroys it, and no test sees files left by another.
    void init() { data.emplace(); }
    void cleanup() { data.reset(); }

    // Columns: the check box's object name, the settings before the click, the full settings
    // expected after it, the column announced and its width. The obe_hodnoceni rows announce
    // imdbRating by default but csfdRating when hodnoceni is 8. The watched column is 32 wide
    // alone and 102 with the date, so ticking the date while the column is shown announces 102 −
    // 32 = 70, and while it is hidden 0.
    void zobrazovat_sloupce_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<N>("predem");
        QTest::addColumn<N>("zapnuto");
        QTest::addColumn<int>("sloupec");
        QTest::addColumn<int>("sirka");
        const N vychozi;
        QTest::newRow("originální název") << "originalni_nazev" << vychozi << S([](N& n) { n.originalni_nazev = true; })
                                          << +Sloupec::originalTitle << 220;
        QTest::newRow("obě hodnocení u ČSFD") << "obe_hodnoceni" << vychozi << S([](N& n) { n.obe_hodnoceni = true; })
                                              << +Sloupec::imdbRating << 107;
        QTest::newRow("obě hodnocení u IMDb") << "obe_hodnoceni" << S([](N& n) { n.hodnoceni = 8; }) << S([](N& n) {
            n.hodnoceni = 8;
            n.obe_hodnoceni = true;
        }) << +Sloupec::csfdRating << 107;
        QTest::newRow("zhlédnuto") << "zhlednuto" << vychozi << S([](N& n) { n.zhlednuto = true; }) << +Sloupec::watched << 32;
        QTest::newRow("zhlédnuto s datem") << "zhlednuto" << S([](N& n) { n.zhlednuto_s_datem = true; }) << S([](N& n) {
            n.zhlednuto_s_datem = true;
            n.zhlednuto = true;
        }) << +Sloupec::watched << 102;
        QTest::newRow("s datem u zobrazeného") << "zhlednuto_s_datem" << S([](N& n) { n.zhlednuto = true; }) << S([](N& n) {
            n.zhlednuto = true;
            n.zhlednuto_s_datem = true;
        }) << +Sloupec::watched << 70;
        QTest::newRow("s datem u skrytého") << "zhlednuto_s_datem" << vychozi << S([](N& n) { n.zhlednuto_s_datem = true; })
                                            << +Sloupec::watched << 0;
        QTest::newRow("přidáno") << "sloupec_pridano" << vychozi << S([](N& n) { n.sloupec_pridano = true; })
                                 << +Sloupec::addedDate << 62;
        QTest::newRow("vlastní 1") << "vlastni1" << vychozi << S([](N& n) { n.vlastni1 = true; }) << +Sloupec::custom1 << 100;
        QTest::newRow("vlastní 2") << "vlastni2" << vychozi << S([](N& n) { n.vlastni2 = true; }) << +Sloupec::custom2 << 100;
        QTest::newRow("vlastní 3") << "vlastni3" << vychozi << S([](N& n) { n.vlastni3 = true; }) << +Sloupec::custom3 << 100;
        QTest::newRow("poznámka") << "poznamka" << vychozi << S([](N& n) { n.poznamka = true; }) << +Sloupec::note << 100;
        QTest::newRow("moje hodnocení") << "moje_hodnoceni" << vychozi << S([](N& n) { n.moje_hodnoceni = true; })
                                        << +Sloupec::userRating << 107;
    }

    // Each box writes its own key and nothing else, the owner announces the columns, and the box
    // the column with the width change both ways.
    void zobrazovat_sloupce()
    {
        QFETCH(QString, box);
        QFETCH(N, predem);
        QFETCH(N, zapnuto);
        QFETCH(int, sloupec);
        QFETCH(int, sirka);
        Spravce_nastaveni s(predem);
        Nastaveni_f d(s, nullptr);
        QSignalSpy sloupce(&d, &Nastaveni_f::sloupecZmenen);
        QSignalSpy oznameni(&s, &Spravce_nastaveni::zmeneno);
        // Every row has the box unticked at the start; predem is chosen so that this holds, for
        // example zhlednuto_s_datem rows untick zhlednuto only through the defaults.
        auto* b = Prvek<QCheckBox>(&d, box.toLatin1());
        QVERIFY(!b->isChecked());

        b->click();
        // A whole-struct comparison, so a click that also touched another key fails here.
        QVERIFY(*s == zapnuto);
        QCOMPARE(sloupce.size(), 1);
        QCOMPARE(sloupce[0][0].value<Sloupec>(), Sloupec_c(sloupec));
        QCOMPARE(sloupce[0][1].toInt(), sirka);
        QCOMPARE(oznameni.size(), 1);
        QCOMPARE(oznameni[0][0].value<Oblast>(), Oblast::sloupce);

        // The second click must restore predem exactly and announce the same column with the
        // negated width, so adding and then removing it sums to zero.
        b->click();
        QVERIFY(*s == predem);
        QCOMPARE(sloupce.size(), 2);
        QCOMPARE(sloupce[1][0].value<Sloupec>(), Sloupec_c(sloupec));
        QCOMPARE(sloupce[1][1].toInt(), -sirka);
    }

    // The names are written while they are typed.
    void nazvy_vlastnich_sloupcu()
    {
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        QSignalSpy zahlavi(&s, &Spravce_nastaveni::zmeneno);
        // Object names and member pointers are paired by index, so the loop checks each field
        // against its own key.
        const char* pole[3] = {"vlastni1_nazev", "vlastni2_nazev", "vlastni3_nazev"};
        QString N::* klice[3] = {&N::vlastni1_nazev, &N::vlastni2_nazev, &N::vlastni3_nazev};
        for (int i = 0; i < 3; ++i) {
            auto* p = Prvek<QLineEdit>(&d, pole[i]);
            // The field starts with the stored name, which clear() then empties; the clearing
            // itself is one write and one announcement.
            QCOMPARE(p->text(), (*s).*klice[i]);
            p->clear();
            Napsat(p, QStringLiteral("Půjčeno"));
            QCOMPARE((*s).*klice[i], QStringLiteral("Půjčeno"));
        }
        QCOMPARE(zahlavi.size(), 3 * (1 + 7));  // the clearing and every typed character
        for (const QList<QVariant>& o : zahlavi)
            QCOMPARE(o[0].value<Oblast>(), Oblast::sloupce);
        // All three names end up equal and nothing else differs from the defaults.
        QVERIFY(*s == S([](N& o) { o.vlastni1_nazev = o.vlastni2_nazev = o.vlastni3_nazev = QStringLiteral("Půjčeno"); }));
    }

    // Each row names one button, the whole settings expected after one click on a default dialog,
    // and the Oblast it must announce. Rows expecting false are boxes that are ticked by default,
    // such as pamatovat_filtry. Rows naming a "_N" radio button expect the number N in the key,
    // for example aktualizace_2 giving aktualizace = 2.
    void volby_data()
    {
        QTest::addColumn<QString>("prvek");
        QTest::addColumn<N>("ocekavane");
        QTest::addColumn<Oblast>("oblast");
        QTest::newRow("po spuštění poslední") << "po_spusteni_posledni" << S([](N& n) { n.vybrat_seznam = false; }) << Oblast::start;
        QTest::newRow("filtry") << "pamatovat_filtry" << S([](N& n) { n.pamatovat_filtry = false; }) << Oblast::start;
        QTest::newRow("řazení") << "pamatovat_razeni" << S([](N& n) { n.pamatovat_razeni = false; }) << Oblast::start;
        QTest::newRow("pozice") << "pamatovat_pozici" << S([](N& n) { n.pamatovat_pozici = true; }) << Oblast::start;
        QTest::newRow("velikost") << "pamatovat_velikost" << S([](N& n) { n.pamatovat_velikost = true; }) << Oblast::start;
        QTest::newRow("od nejmenších") << "razeni_souboru_0" << S([](N& n) { n.razeni_souboru = 0; }) << Oblast::poradi_souboru;
        QTest::newRow("přehrané") << "uprednostnit_prehrane" << S([](N& n) { n.uprednostnit_prehrane = true; }) << Oblast::chovani;
        QTest::newRow("s cestou") << "zobrazovat_cestu" << S([](N& n) { n.zobrazovat_cestu = true; }) << Oblast::zobrazeni_souboru;
        QTest::newRow("s velikostí") << "zobrazovat_velikost" << S([](N& n) { n.zobrazovat_velikost = true; }) << Oblast::zobrazeni_souboru;
        QTest::newRow("označovat") << "oznacovat_radek_pod_mysi" << S([](N& n) { n.oznacovat_radek_pod_mysi = false; }) << Oblast::radek_pod_mysi;
        QTest::newRow("uložit při zavření") << "automaticky_ulozit_pri_zavreni"
                                            << S([](N& n) { n.automaticky_ulozit_pri_zavreni = false; }) << Oblast::chovani;
        QTest::newRow("ukládat průběžně") << "automaticky_ukladat_prubezne"
                                          << S([](N& n) { n.automaticky_ukladat_prubezne = false; }) << Oblast::ukladani;
        QTest::newRow("označit zhlédnutý") << "automaticky_oznacit_zhlednuty"
                                           << S([](N& n) { n.automaticky_oznacit_zhlednuty = false; }) << Oblast::chovani;
        QTest::newRow("rolovat po filmu") << "rolovat_1" << S([](N& n) { n.rolovat = true; }) << Oblast::chovani;
        QTest::newRow("zeptat se") << "pokud_neexistuje_1" << S([](N& n) { n.pokud_neexistuje = 1; }) << Oblast::chovani;
        QTest::newRow("disk připojen") << "pokud_neexistuje_podminka_disk"
                                       << S([](N& n) { n.pokud_neexistuje_podminka_disk = true; }) << Oblast::chovani;
        QTest::newRow("aktualizace ptát se") << "aktualizace_1" << S([](N& n) { n.aktualizace = 1; }) << Oblast::chovani;
        QTest::newRow("aktualizace ruční") << "aktualizace_2" << S([](N& n) { n.aktualizace = 2; }) << Oblast::chovani;
        QTest::newRow("zálohovat") << "zalohovat" << S([](N& n) { n.zalohovat = false; }) << Oblast::chovani;
        QTest::newRow("vyzvat k ohodnocení") << "vyzvat_k_ohodnoceni" << S([](N& n) { n.vyzvat_k_ohodnoceni = true; }) << Oblast::chovani;
    }

    // A click on a box or a radio button writes its key (and only it) at once.
    void volby()
    {
        QFETCH(QString, prvek);
        QFETCH(N, ocekavane);
        QFETCH(Oblast, oblast);
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        QSignalSpy oznameni(&s, &Spravce_nastaveni::zmeneno);
        // QAbstractButton covers both the check boxes and the radio buttons of the rows.
        Prvek<QAbstractButton>(&d, prvek.toLatin1())->click();
        QVERIFY(*s == ocekavane);
        QCOMPARE(oznameni.size(), 1);
        QCOMPARE(oznameni[0][0].value<Oblast>(), oblast);

        // A dialog created from the changed values shows them.
        Spravce_nastaveni s2(ocekavane);
        Nastaveni_f d2(s2, nullptr);
        // The second dialog, built from the expected settings, must show the same checked state
        // the first reached by the click.
        QCOMPARE(Prvek<QAbstractButton>(&d2, prvek.toLatin1())->isChecked(),
                 Prvek<QAbstractButton>(&d, prvek.toLatin1())->isChecked());
        QVERIFY(*s2 == ocekavane);  // loading writes nothing
    }

    // Sets one value for most controls so that loading can be checked field by field, and keeps a
    // copy to prove that opening and cancelling writes nothing.
    void nacteni_ovladacu()
    {
        N n;
        n.vybrat_seznam = false;
        n.razeni_souboru = 0;
        n.HD_film_min = 4321;
        n.HD_serial_min = 777;
        n.login = QStringLiteral("jan");
        n.heslo = QStringLiteral("tajne");
        n.stahovat_moje_hodnoceni = true;
        n.prejit_na_radek_pod_mysi = 2;
        n.automaticky_ukladat_po = 17;
        n.rolovat = true;
        n.aktualizace = 2;
        n.vzhled = QStringLiteral("Auric");
        n.vlastni2_nazev = QStringLiteral("Půjčeno");
        n.kinotrax_com_login = QStringLiteral("web");
        n.kinotrax_com_heslo = digest_abcdef;
        const N puvodni = n;
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, nullptr);
        QVERIFY(Prvek<QRadioButton>(&d, "po_spusteni_posledni")->isChecked());
        QVERIFY(Prvek<QRadioButton>(&d, "razeni_souboru_0")->isChecked());
        QCOMPARE(Prvek<QSpinBox>(&d, "HD_film_min")->value(), 4321);
        QCOMPARE(Prvek<QSpinBox>(&d, "HD_serial_min")->value(), 777);
        QCOMPARE(Prvek<QLineEdit>(&d, "login")->text(), QStringLiteral("jan"));
        QCOMPARE(Prvek<QLineEdit>(&d, "heslo")->text(), QStringLiteral("tajne"));
        auto* stahovat = Prvek<QCheckBox>(&d, "stahovat_moje_hodnoceni");
        QVERIFY(stahovat->isChecked());
        // The download option is shown with its stored value but cannot be changed, and its text
        // says why.
        QVERIFY(!stahovat->isEnabled());
        QCOMPARE(stahovat->text(), QStringLiteral("Stahovat - bohužel kvůli změně ČSFD nejde"));
        // prejit_na_radek_pod_mysi = 2 selects the third item of the combo box, so the stored
        // number is the item index.
        QCOMPARE(Prvek<QComboBox>(&d, "prejit_na_radek_pod_mysi")->currentText(), QStringLiteral("Přejít na něj po 500ms"));
        QCOMPARE(Prvek<QSpinBox>(&d, "automaticky_ukladat_po")->value(), 17);
        QVERIFY(Prvek<QRadioButton>(&d, "rolovat_1")->isChecked());
        QVERIFY(Prvek<QRadioButton>(&d, "aktualizace_2")->isChecked());
        QCOMPARE(Prvek<QComboBox>(&d, "vzhled")->currentText(), QStringLiteral("Auric"));
        QCOMPARE(Prvek<QLineEdit>(&d, "vlastni2_nazev")->text(), QStringLiteral("Půjčeno"));
        QCOMPARE(Prvek<QLineEdit>(&d, "kinotrax_com_login")->text(), QStringLiteral("web"));
        QVERIFY(Prvek<QPushButton>(&d, "nahrat")->isEnabled());  // a digest is stored
        QCOMPARE(Prvek<QGroupBox>(&d, "sablona")->title(), QStringLiteral("Šablona pro filmy kopírované do schránky"));
        // Showing and rejecting the dialog must leave every key, including the account fields, as
        // loaded.
        Ukazat(d);
        d.reject();
        QVERIFY(*s == puvodni);
    }

    // Five characters store an empty value, six or more a 128-character digest; the UTF-8 row
    // checks that the digest is taken over the encoded bytes of a text with Czech letters.
    void heslo_webu_data()
    {
        QTest::addColumn<QString>("heslo");
        QTest::addColumn<QString>("ulozeno");
        QTest::newRow("pět znaků") << "abcde" << QString();
        QTest::newRow("šest znaků") << "abcdef" << digest_abcdef;
        QTest::newRow("čeština v UTF-8") << "žluťoučký kůň" << digest_kun;
    }

    void heslo_webu()
    {
        QFETCH(QString, heslo);
        QFETCH(QString, ulozeno);
        N n;
        n.kinotrax_com_heslo = QString(128, u'0');  // a stale digest, replaced by every change
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, nullptr);
        auto* login = Prvek<QLineEdit>(&d, "kinotrax_com_login");
        auto* pole = Prvek<QLineEdit>(&d, "kinotrax_com_heslo");
        auto* nahrat = Prvek<QPushButton>(&d, "nahrat");
        // The web password field is disabled while the web user name is empty, and typing the name
        // enables it.
        QVERIFY(!pole->isEnabled());
        Napsat(login, QStringLiteral("uživatel"));
        QCOMPARE(s->kinotrax_com_login, QStringLiteral("uživatel"));
        QVERIFY(pole->isEnabled());

        // The value is written on every typed character, so the stale digest is already replaced
        // after the first one; after five characters the stored value is empty.
        Napsat(pole, heslo);
        QCOMPARE(s->kinotrax_com_heslo, ulozeno);
        QCOMPARE(nahrat->isEnabled(), !ulozeno.isEmpty());
        if (!ulozeno.isEmpty()) {
            QCOMPARE(ulozeno.size(), 128);
            QTest::keyClick(pole, Qt::Key_Backspace);  // back to five characters or fewer
            // From six characters a backspace leaves five, so the stored value becomes empty and
            // the upload button is disabled. From the 13-character row it leaves 12, so a digest
            // is still stored and upload stays enabled.
            QCOMPARE(s->kinotrax_com_heslo.isEmpty(), heslo.size() == 6);
            QCOMPARE(nahrat->isEnabled(), heslo.size() > 6);
        }
        // Emptying the user name disables the password field again.
        login->clear();
        QVERIFY(!pole->isEnabled());
    }

    // Columns: the stored value, the text the field shows on opening, the stored value right after
    // opening, and whether upload is enabled. A 99-character text is shown but is replaced by its
    // digest at once, while "abc" is shown and the stored value is cleared.
    void heslo_webu_pri_otevreni_data()
    {
        QTest::addColumn<QString>("ulozeno");
        QTest::addColumn<QString>("v_poli");
        QTest::addColumn<QString>("potom");
        QTest::addColumn<bool>("nahrat");
        QTest::newRow("otisk") << digest_abcdef << QString() << digest_abcdef << true;
        QTest::newRow("krátký text") << "abc" << "abc" << QString() << false;
        QTest::newRow("text 99 znaků") << QString(99, u'a') << QString(99, u'a') << digest_99a << true;
    }

    // A digest is never shown; a shorter value is, and the digest rule applies to it.
    void heslo_webu_pri_otevreni()
    {
        QFETCH(QString, ulozeno);
        QFETCH(QString, v_poli);
        QFETCH(QString, potom);
        QFETCH(bool, nahrat);
        N n;
        n.kinotrax_com_login = QStringLiteral("u");
        n.kinotrax_com_heslo = ulozeno;
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, nullptr);
        QCOMPARE(Prvek<QLineEdit>(&d, "kinotrax_com_heslo")->text(), v_poli);
        QCOMPARE(Prvek<QPushButton>(&d, "nahrat")->isEnabled(), nahrat);
        // Opening the dialog alone rewrites the stored password as the data row says.
        QCOMPARE(s->kinotrax_com_heslo, potom);
    }

    void registrace_a_nahrani()
    {
        // The environment variable gives the register button its web address, and the http handler
        // catches the open request, so no browser starts.
        qputenv("KINOTRAX_WEB_URL", "http://127.0.0.1:9");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Otevrit_adresu");
        otevrene_adresy.clear();
        N n;
        n.kinotrax_com_heslo = digest_abcdef;
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, nullptr);
        QSignalSpy nahrani(&d, &Nastaveni_f::nahratNastaveni);
        Prvek<QPushButton>(&d, "registrovat")->click();
        // The register button opens exactly the address from the environment, once.
        QCOMPARE(otevrene_adresy, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9"))});
        // With a digest stored the upload button is enabled, and it only emits nahratNastaveni,
        // once per click.
        Prvek<QPushButton>(&d, "nahrat")->click();
        QCOMPARE(nahrani.size(), 1);
        // The handler and the variable are removed so that later tests open addresses normally.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        qunsetenv("KINOTRAX_WEB_URL");
    }

    // The ČSFD account: the password field follows the user name, shows "*", and both are stored
    // at close only when edited while the dialog was open.
    void ucet_csfd()
    {
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        auto* login = Prvek<QLineEdit>(&d, "login");
        auto* heslo = Prvek<QLineEdit>(&d, "heslo");
        QVERIFY(!heslo->isEnabled());
        Ukazat(d);
        login->setFocus();
        // ASCII text is enough here, so keyClicks is used instead of Napsat.
        QTest::keyClicks(login, QStringLiteral("jan"));
        QVERIFY(heslo->isEnabled());
        QVERIFY(s->login.isEmpty());  // stored at close
        // Return in the user name field moves the focus to the password field and does not close
        // the dialog, unlike Enter in the other fields.
        QTest::keyClick(login, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), heslo);
        Napsat(heslo, QStringLiteral("tajné"));
        // One asterisk per typed character, five for "tajné".
        QCOMPARE(heslo->displayText(), QStringLiteral("*****"));
        d.accept();
        QCOMPARE(s->login, QStringLiteral("jan"));
        QCOMPARE(s->heslo, QStringLiteral("tajné"));

        // Untouched fields do not overwrite values set elsewhere meanwhile.
        s.Zmenit(Oblast::ucty, [](N& o) {
            o.login = QStringLiteral("eva");
            o.heslo = QStringLiteral("jine");
        });
        Ukazat(d);
        d.accept();
        QCOMPARE(s->login, QStringLiteral("eva"));
        QCOMPARE(s->heslo, QStringLiteral("jine"));

        // A cleared user name takes the password with it.
        Ukazat(d);
        // Clearing the name disables the password field. The cleared name is stored even though
        // the dialog is closed with reject, and the stored and shown passwords are emptied with
        // it.
        login->clear();
        QVERIFY(!heslo->isEnabled());
        d.reject();
        QVERIFY(s->login.isEmpty());
        QVERIFY(s->heslo.isEmpty());
        QVERIFY(heslo->text().isEmpty());
    }

    // Values 0 to 2 select the radio button of the same number. Value 3 selects the automatic
    // button and ticks the extra box, so 3 stands for automatic removal plus the box.
    void pokud_neexistuje_nacteni_data()
    {
        QTest::addColumn<int>("hodnota");
        QTest::addColumn<QString>("prepinac");
        QTest::addColumn<bool>("po_poslednim");
        QTest::newRow("0") << 0 << "pokud_neexistuje_0" << false;
        QTest::newRow("1") << 1 << "pokud_neexistuje_1" << false;
        QTest::newRow("2") << 2 << "pokud_neexistuje_2" << false;
        QTest::newRow("3") << 3 << "pokud_neexistuje_2" << true;
    }

    void pokud_neexistuje_nacteni()
    {
        QFETCH(int, hodnota);
        QFETCH(QString, prepinac);
        QFETCH(bool, po_poslednim);
        N n;
        n.pokud_neexistuje = hodnota;
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, nullptr);
        QVERIFY(Prvek<QRadioButton>(&d, prepinac.toLatin1())->isChecked());
        QCOMPARE(Prvek<QCheckBox>(&d, "po_poslednim_odebrat")->isChecked(), po_poslednim);
        // Loading must leave the stored number unchanged, including 3.
        QCOMPARE(s->pokud_neexistuje, hodnota);
    }

    // Traces the coding 0 = do not remove, 1 = ask, 2 = automatic, 3 = automatic with the box.
    // Ticking the box also selects automatic. Another radio button drops the value to its own
    // number, but the box stays ticked, so choosing automatic again gives 3, not 2.
    void pokud_neexistuje_volby()
    {
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        auto* zeptat = Prvek<QRadioButton>(&d, "pokud_neexistuje_1");
        auto* automaticky = Prvek<QRadioButton>(&d, "pokud_neexistuje_2");
        auto* neodebirat = Prvek<QRadioButton>(&d, "pokud_neexistuje_0");
        auto* po_poslednim = Prvek<QCheckBox>(&d, "po_poslednim_odebrat");
        zeptat->click();
        QCOMPARE(s->pokud_neexistuje, 1);
        po_poslednim->click();  // selects "Automaticky odebrat" as well
        QVERIFY(automaticky->isChecked());
        QCOMPARE(s->pokud_neexistuje, 3);
        po_poslednim->click();
        QCOMPARE(s->pokud_neexistuje, 2);
        neodebirat->click();
        QCOMPARE(s->pokud_neexistuje, 0);
        automaticky->click();
        QCOMPARE(s->pokud_neexistuje, 2);
        neodebirat->click();
        // From "do not remove", ticking the box jumps straight to 3, because it switches the radio
        // button to automatic.
        po_poslednim->click();
        QCOMPARE(s->pokud_neexistuje, 3);
        zeptat->click();
        QCOMPARE(s->pokud_neexistuje, 1);
        automaticky->click();  // the box is still ticked
        QCOMPARE(s->pokud_neexistuje, 3);
    }

    // Choosing a style stores it for the next start; the message comes once per run.
    void vzhled()
    {
        // Captures the message the style change shows, so no real message box appears.
        Skriptovane_otazky o;
        N n;
        // Kept to prove that the running application's style is not changed by the choice.
        const QString pred = Aktualni_vzhled();
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, nullptr);
        auto* vzhled = Prvek<QComboBox>(&d, "vzhled");
        QStringList polozky;
        for (int i = 0; i < vzhled->count(); ++i)
            polozky << vzhled->itemText(i);
        // The combo box lists exactly Nazvy_vzhledu in its order, so the indices below select
        // Nazvy_vzhledu()[i]; index 1 is expected to be "Auric" and index 0 "Windows", the
        // default.
        QCOMPARE(polozky, Nazvy_vzhledu());
        QCOMPARE(vzhled->currentText(), QStringLiteral("Windows"));

        vzhled->setCurrentIndex(1);
        QCOMPARE(s->vzhled, QStringLiteral("Auric"));
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Změna vzhledu"));
        QCOMPARE(o.zaznamy[0].text, QStringLiteral("Změna vzhledu se projeví po restartu programu."));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::informace);
        QCOMPARE(o.zaznamy[0].tlacitka, Tlacitka::ok);
        QCOMPARE(Aktualni_vzhled(), pred);  // applied only at the next start

        vzhled->setCurrentIndex(2);
        QCOMPARE(s->vzhled, Nazvy_vzhledu()[2]);
        vzhled->setCurrentIndex(0);
        QCOMPARE(s->vzhled, QStringLiteral("Windows"));
        // Two more changes, including going back to the default, add no message, so the count
        // stays at one.
        QCOMPARE(o.zaznamy.size(), 1);
    }

    // Columns: spin box name, typed text, resulting text and stored value. "123456" stops at five
    // digits, 12345. "99999" would exceed the film maximum of 50000, so the last digit is refused
    // and 9999 remains. Letters are dropped, leaving 1500. 30000 exceeds the series maximum of
    // 25000, leaving 3000. 500 is taken whole.
    void hd_pole_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("psano");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hodnota");
        QTest::newRow("film pět číslic") << "HD_film_min" << "123456" << "12345" << 12345;
        QTest::newRow("film nad 50000") << "HD_film_min" << "99999" << "9999" << 9999;
        QTest::newRow("film písmena") << "HD_film_min" << "a1b5c0d0" << "1500" << 1500;
        QTest::newRow("seriál nad 25000") << "HD_serial_min" << "30000" << "3000" << 3000;
        QTest::newRow("seriál dolní mez") << "HD_serial_min" << "500" << "500" << 500;
    }

    // The fields take five digits at most, within their ranges, and announce the thresholds; Enter
    // in them closes the dialog.
    void hd_pole()
    {
        QFETCH(QString, pole);
        QFETCH(QString, psano);
        QFETCH(QString, text);
        QFETCH(int, hodnota);
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        QSignalSpy zavreno(&d, &Nastaveni_f::zavreno);
        QSignalSpy oznameni(&s, &Spravce_nastaveni::zmeneno);
        auto* p = Prvek<QSpinBox>(&d, pole.toLatin1());
        Ukazat(d);
        p->setFocus();
        // Selecting all makes the typed text replace the current value instead of adding to it.
        p->selectAll();
        QTest::keyClicks(p, psano);
        QCOMPARE(p->text(), text);
        // The value is stored while typing, before the dialog closes.
        QCOMPARE(pole == u"HD_film_min" ? s->HD_film_min : s->HD_serial_min, hodnota);
        // Enter in a spin box closes the dialog and emits zavreno once; every announcement made on
        // the way carries Oblast::hd.
        QTest::keyClick(p, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(zavreno.size(), 1);
        QVERIFY(!oznameni.isEmpty());
        for (const QList<QVariant>& o : oznameni)
            QCOMPARE(o[0].value<Oblast>(), Oblast::hd);
    }

    // Enter presses OK, Esc closes; the dialog opens centred, fixed, with the focus on OK.
    void zobrazeni_a_zavreni()
    {
        N n;
        QWidget rodic;
        // A visible parent with a known geometry, so that centring can be measured against it.
        rodic.setGeometry(100, 80, 900, 800);
        rodic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rodic));
        Spravce_nastaveni s(n);
        Nastaveni_f d(s, &rodic);
        QSignalSpy zavreno(&d, &Nastaveni_f::zavreno);
        QSignalSpy prvni(&d, &Nastaveni_f::prvniSpusteniDokonceno);
        QSignalSpy oznameni(&s, &Spravce_nastaveni::zmeneno);
        Ukazat(d);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // A tolerance of 2 pixels allows for rounding when centring.
        QVERIFY((d.frameGeometry().center() - rodic.frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(d.focusWidget(), Prvek<QPushButton>(&d, "ok"));

        Prvek<QRadioButton>(&d, "razeni_souboru_0")->click();
        auto* box = Prvek<QCheckBox>(&d, "zalohovat");
        box->setFocus();
        // Return on a focused check box presses OK instead of toggling the box: only the sort
        // change is announced, and zalohovat stays as it was.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(zavreno.size(), 1);
        QCOMPARE(oznameni.size(), 1);
        QCOMPARE(oznameni[0][0].value<Oblast>(), Oblast::poradi_souboru);

        Ukazat(d);
        // Escape also closes the dialog, emits zavreno a second time and announces nothing.
        // prvniSpusteniDokonceno is never emitted, because prvni_spusteni is left unset.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(zavreno.size(), 2);
        QCOMPARE(oznameni.size(), 1);
        QCOMPARE(prvni.size(), 0);
    }

    // On the first run closing offers the shortcut and hands over; later closes are ordinary.
    void prvni_spusteni()
    {
        Skriptovane_otazky o;
        QTemporaryDir plocha;
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        // The two target folders, own account first and all accounts second, lie inside a
        // temporary folder, so the real desktop is never touched.
        d.slozky_zastupce = {plocha.filePath("muj"), plocha.filePath("vsichni")};
        d.prvni_spusteni = true;
        QSignalSpy zavreno(&d, &Nastaveni_f::zavreno);
        QSignalSpy prvni(&d, &Nastaveni_f::prvniSpusteniDokonceno);
        // Answer 1 is the button index of "Jen pro svůj účet", so the shortcut goes to the first
        // folder.
        o.odpovedi << 1;
        Ukazat(d);
        d.accept();
        QCOMPARE(o.Texty(), QStringList{otazka_zastupce});
        QVERIFY(QFile::exists(plocha.filePath("muj/kinotrax.desktop")));
        QCOMPARE(prvni.size(), 1);
        // On the first run, closing emits prvniSpusteniDokonceno instead of zavreno and clears the
        // flag.
        QCOMPARE(zavreno.size(), 0);
        QVERIFY(!d.prvni_spusteni);

        Ukazat(d);
        d.accept();
        // The second close asks nothing more and behaves like an ordinary close.
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(prvni.size(), 1);
        QCOMPARE(zavreno.size(), 1);
    }

    void barva()
    {
        Spravce_nastaveni s(S([](N& n) { n.barva_radku_pod_mysi = 0xFCE4D0; }));
        Nastaveni_f d(s, nullptr);
        QSignalSpy barva(&s, &Spravce_nastaveni::zmeneno);
        QColor nabidnuta;
        // The callback takes the colour dialog that the button opens, records the colour it
        // offers, and answers in place of a user.
        Na_dialog([&](QWidget* w) {
            auto* vyber = qobject_cast<QColorDialog*>(w);
            QVERIFY(vyber);
            nabidnuta = vyber->currentColor();
            vyber->setCurrentColor(QColor(0x12, 0x34, 0x56));
            vyber->accept();
        });
        Prvek<QPushButton>(&d, "barva_radku_pod_mysi")->click();
        // 0xFCE4D0 read with the low byte as red gives red 0xD0, green 0xE4 and blue 0xFC.
        QCOMPARE(nabidnuta, QColor(0xD0, 0xE4, 0xFC));  // the stored value is blue-green-red
        // The chosen colour (0x12, 0x34, 0x56) is stored the same way, red in the low byte, as
        // 0x563412, with one announcement.
        QCOMPARE(s->barva_radku_pod_mysi, quint32(0x563412));
        QCOMPARE(barva.size(), 1);
        QCOMPARE(barva[0][0].value<Oblast>(), Oblast::radek_pod_mysi);

        // A rejected dialog leaves the stored colour and sends no announcement, even though black
        // was set in it.
        Na_dialog([](QWidget* w) {
            static_cast<QColorDialog*>(w)->setCurrentColor(Qt::black);
            static_cast<QDialog*>(w)->reject();
        });
        Prvek<QPushButton>(&d, "barva_radku_pod_mysi")->click();
        QCOMPARE(s->barva_radku_pod_mysi, quint32(0x563412));
        QCOMPARE(barva.size(), 1);
        QCOMPARE(barva[0][0].value<Oblast>(), Oblast::radek_pod_mysi);
    }

    // The combo box index is stored as it is, and the row names give the intervals in
    // milliseconds; the last row turns an interval back off with index 0.
    void prechod_data()
    {
        QTest::addColumn<int>("predem");
        QTest::addColumn<int>("zvoleno");
        QTest::newRow("250") << 0 << 1;
        QTest::newRow("500") << 0 << 2;
        QTest::newRow("1000") << 0 << 3;
        QTest::newRow("vypnout") << 3 << 0;
    }

    // The grid takes the interval from the settings when it is told of the change.
    void prechod()
    {
        QFETCH(int, predem);
        QFETCH(int, zvoleno);
        Spravce_nastaveni s(S([predem](N& n) { n.prejit_na_radek_pod_mysi = predem; }));
        Nastaveni_f d(s, nullptr);
        QSignalSpy prechod(&s, &Spravce_nastaveni::zmeneno);
        Prvek<QComboBox>(&d, "prejit_na_radek_pod_mysi")->setCurrentIndex(zvoleno);
        QCOMPARE(s->prejit_na_radek_pod_mysi, zvoleno);
        QCOMPARE(prechod.size(), 1);
        QCOMPARE(prechod[0][0].value<Oblast>(), Oblast::radek_pod_mysi);
    }

    void minuty_ukladani()
    {
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        QSignalSpy ukladani(&s, &Spravce_nastaveni::zmeneno);
        auto* p = Prvek<QSpinBox>(&d, "automaticky_ukladat_po");
        // The default saving interval is 5 minutes.
        QCOMPARE(p->value(), 5);
        Ukazat(d);
        p->setFocus();
        p->selectAll();
        QTest::keyClicks(p, QStringLiteral("75"));  // at most 60
        // After "7" the digit "5" would give 75, above the maximum, so it is refused; only 7 is
        // stored, with one announcement.
        QCOMPARE(p->text(), QStringLiteral("7"));
        QCOMPARE(s->automaticky_ukladat_po, 7);
        QCOMPARE(ukladani.size(), 1);
        QCOMPARE(ukladani[0][0].value<Oblast>(), Oblast::ukladani);
        p->selectAll();
        QTest::keyClicks(p, QStringLiteral("0"));  // below 1: not taken
        QCOMPARE(s->automaticky_ukladat_po, 7);
        // Rejecting leaves 7 stored, because the value was written while typing.
        d.reject();
    }

    void zvyrazneni_webu()
    {
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        Ukazat(d);
        auto* ramecek = Prvek<QWidget>(&d, "ramecek_webu");
        const QColor zelena(0, 192, 0);
        // Before the highlight, the frame's corner pixel is not green.
        QVERIFY(ramecek->grab().toImage().pixelColor(1, 1) != zelena);
        // The highlight starts a single-shot timer of 3000 ms and paints the frame around the web
        // group green.
        d.Zvyraznit_webovy_ucet();
        QVERIFY(d.casovac_zvyrazneni.isActive());
        QVERIFY(d.casovac_zvyrazneni.isSingleShot());
        QCOMPARE(d.casovac_zvyrazneni.interval(), 3000);
        QCOMPARE(ramecek->grab().toImage().pixelColor(1, 1), zelena);
        // Inside the group the dialog's colour stays.
        auto* skupina = Prvek<QWidget>(&d, "skupina_web");
        QVERIFY(skupina->grab().toImage().pixelColor(skupina->width() / 2, skupina->height() - 3) != zelena);
        // Stopping the timer emits no timeout, yet the frame loses its green, so the colour
        // follows whether the timer is active.
        d.casovac_zvyrazneni.stop();
        QVERIFY(ramecek->grab().toImage().pixelColor(1, 1) != zelena);
    }

    // odpovedi lists the scripted answers in order: a button index for the question (0 no, 1 own
    // account, 2 all accounts) and an Odpoved for the retry prompt after a failure. otazky lists
    // the expected record kinds in order, and vytvoren names the folder that must hold the file.
    // Example: "selhání, znovu pro všechny" chooses the own account, fails, retries with ano, gets
    // the question again, and creates the file for all accounts.
    void nabidka_zastupce_data()
    {
        QTest::addColumn<QVariantList>("odpovedi");
        QTest::addColumn<bool>("muj_lze_zapsat");
        QTest::addColumn<QStringList>("otazky");
        QTest::addColumn<QString>("vytvoren");
        const QString otazka = QStringLiteral("zprava");
        const QString znovu = QStringLiteral("otazka");
        QTest::newRow("ne") << QVariantList{0} << true << QStringList{otazka} << QString();
        QTest::newRow("svůj účet") << QVariantList{1} << true << QStringList{otazka} << "muj";
        QTest::newRow("všechny účty") << QVariantList{2} << true << QStringList{otazka} << "vsichni";
        QTest::newRow("selhání, nezkoušet") << QVariantList{1, QVariant::fromValue(Odpoved::ne)} << false
                                            << QStringList{otazka, znovu} << QString();
        QTest::newRow("selhání, znovu pro všechny")
            << QVariantList{1, QVariant::fromValue(Odpoved::ano), 2} << false << QStringList{otazka, znovu, otazka} << "vsichni";
        QTest::newRow("selhání, znovu a ne")
            << QVariantList{1, QVariant::fromValue(Odpoved::ano), 0} << false << QStringList{otazka, znovu, otazka} << QString();
    }

    void nabidka_zastupce()
    {
        QFETCH(QVariantList, odpovedi);
        QFETCH(bool, muj_lze_zapsat);
        QFETCH(QStringList, otazky);
        QFETCH(QString, vytvoren);
        Skriptovane_otazky o;
        o.odpovedi = odpovedi;
        QTemporaryDir plocha;
        // A folder under a plain file cannot be made, whatever the rights.
        QFile prekazka(plocha.filePath("soubor"));
        QVERIFY(prekazka.open(QIODevice::WriteOnly));
        prekazka.close();
        Spravce_nastaveni s;
        Nastaveni_f d(s, nullptr);
        // When muj_lze_zapsat is false, the own-account folder would lie under a plain file, so
        // creating the shortcut there fails.
        d.slozky_zastupce = {plocha.filePath(muj_lze_zapsat ? "muj" : "soubor/muj"), plocha.filePath("vsichni")};
        // The shortcut button offers the shortcut at any time, not only on the first run.
        Prvek<QPushButton>(&d, "zastupce")->click();

        QStringList druhy;
        for (const Zaznam_otazky& z : o.zaznamy)
            druhy << z.druh;
        QCOMPARE(druhy, otazky);
        for (const Zaznam_otazky& z : o.zaznamy) {
            QCOMPARE(z.nazev_okna, nazev_zastupce);
            if (z.druh == u"zprava") {
                QCOMPARE(z.text, otazka_zastupce);
                QCOMPARE(z.typ, Typ_zpravy::otazka);
                QCOMPARE(z.nazvy_tlacitek, (QStringList{"&Ne", "Jen pro &svůj účet", "Pro &všechny účty"}));
                // Cancelling the question counts as button 0, "&Ne".
                QCOMPARE(z.vychozi_zruseni, 0);
            } else {
                QCOMPARE(z.text, QStringLiteral("Nepodařilo se vytvořit zástupce. Přejete si to zkusit znovu?"));
                QCOMPARE(z.typ, Typ_zpravy::chyba);
                QCOMPARE(z.tlacitka, Tlacitka::ano_ne);
            }
        }
        // The file exists only in the folder the row expects, and in neither folder when vytvoren
        // is empty.
        for (const QString& slozka : {QStringLiteral("muj"), QStringLiteral("vsichni")})
            QCOMPARE(QFile::exists(plocha.filePath(slozka + "/kinotrax.desktop")), slozka == vytvoren);
        if (!vytvoren.isEmpty()) {
            QFile f(plocha.filePath(vytvoren + "/kinotrax.desktop"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The written file must match Obsah_zastupce for the running executable, the data
            // folder and the icon name.
            QCOMPARE(QString::fromUtf8(f.readAll()),
                     Obsah_zastupce(QCoreApplication::applicationFilePath(), Datova_slozka(), QStringLiteral("video-x-generic")));
        }
    }
};

// Creates the application and runs every private slot as a test. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(Test_nastaveni_f)
#include "test_nastaveni_f.moc"
