// Which of the main window's commands are enabled in which state of the window and its list.
#include "app/stav_prikazu.h"

#include <QMetaEnum>
#include <QTest>
#include <algorithm>

// Lets Stav_okna serve as a column of the data-driven test.
Q_DECLARE_METATYPE(Stav_okna)

namespace {

using Prikazy_v_seznamu = QList<Prikaz>;

// Enabled in every state: nothing of a list is needed.
const Prikazy_v_seznamu vzdy{Prikaz::otevrit, Prikaz::nastaveni, Prikaz::dalsi, Prikaz::zalohy,
                             Prikaz::vlozit_ze_schranky, Prikaz::sledovane_slozky, Prikaz::prenosna_verze,
                             Prikaz::o_programu};
// The films shown, no download running, nothing marked.
const Prikazy_v_seznamu s_filmy = vzdy + Prikazy_v_seznamu{Prikaz::novy_seznam,  Prikaz::pridat, Prikaz::synchronizovat,   Prikaz::aktualizovat,
                                                            Prikaz::nahodny_film, Prikaz::vlozit,   Prikaz::odebrat,
                                                            Prikaz::odebrat_a_smazat, Prikaz::pridat_soubor,
                                                            Prikaz::prehrat, Prikaz::kopirovat, Prikaz::odebrat_chybejici,
                                                            Prikaz::zmenit_nazev, Prikaz::zmenit_originalni_nazev,
                                                            Prikaz::zmenit_umisteni, Prikaz::statistika, Prikaz::export_tisk,
                                                            Prikaz::export_tisk_z_mrizky, Prikaz::prejmenovat_soubory};

// Takes its list by value and removes every occurrence of each command in bez; commands that are
// not in it are ignored.
Prikazy_v_seznamu Bez(Prikazy_v_seznamu prikazy, const Prikazy_v_seznamu& bez)
{
    for (Prikaz p : bez)
        prikazy.removeAll(p);
    return prikazy;
}

// The names in the order of Prikaz, so that a failure shows both whole lists.
QString Nazvy(Prikazy_v_seznamu prikazy)
{
    // Sorted by enum value, so expected and actual agree whatever order a row lists them in;
    // duplicates would still show.
    std::sort(prikazy.begin(), prikazy.end());
    QStringList nazvy;
    for (Prikaz p : prikazy)
        nazvy << QString::fromLatin1(QMetaEnum::fromType<Prikaz>().valueToKey(int(p)));
    return nazvy.join(u", ");
}

}  // namespace

class Test_stav_prikazu : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a window state with every command it must enable. Most states copy an earlier
    // one and change one or two flags.
    void povolene_prikazy_data()
    {
        QTest::addColumn<Stav_okna>("stav");
        QTest::addColumn<Prikazy_v_seznamu>("povolene");

        // A default state: no list open.
        Stav_okna prazdny;
        QTest::newRow("bez seznamu") << prazdny << vzdy + Prikazy_v_seznamu{Prikaz::pridat, Prikaz::synchronizovat};
        Stav_okna odebrany = prazdny;
        // A changed list with no films still offers no ulozit.
        odebrany.zmeneno = true;
        QTest::newRow("poslední film odebrán: nic k uložení") << odebrany << vzdy + Prikazy_v_seznamu{Prikaz::pridat, Prikaz::synchronizovat};

        Stav_okna zobrazene;
        zobrazene.seznam_s_filmy = zobrazene.filmy_zobrazeny = true;
        QTest::newRow("filmy zobrazeny") << zobrazene << s_filmy;
        Stav_okna zmenene = zobrazene;
        zmenene.zmeneno = true;
        // Of the shown films' commands, only zmeneno adds ulozit.
        QTest::newRow("změněný seznam") << zmenene << s_filmy + Prikazy_v_seznamu{Prikaz::ulozit};
        Stav_okna skryte = zmenene;
        skryte.filmy_zobrazeny = false;
        // Hidden films outweigh the list and its changes: beyond vzdy only novy_seznam, pridat and
        // synchronizovat stay on, and ulozit goes off.
        QTest::newRow("filtr nepropustí žádný film") << skryte << vzdy + Prikazy_v_seznamu{Prikaz::novy_seznam, Prikaz::pridat, Prikaz::synchronizovat};

        Stav_okna oznacene = zobrazene;
        // Two marked films add odebrat_oznacene.
        oznacene.pocet_oznacenych = 2;
        QTest::newRow("označené filmy") << oznacene << s_filmy + Prikazy_v_seznamu{Prikaz::odebrat_oznacene};
        Stav_okna odznacene = zobrazene;
        odznacene.oznaceni_zruseno = true;
        // Cancelling the marking turns odebrat_a_smazat off, and marking again in the next row
        // does not bring it back.
        QTest::newRow("označení zrušeno") << odznacene << Bez(s_filmy, {Prikaz::odebrat_a_smazat});
        Stav_okna znovu = odznacene;
        znovu.pocet_oznacenych = 1;
        QTest::newRow("znovu označeno po zrušení")
            << znovu << Bez(s_filmy, {Prikaz::odebrat_a_smazat}) + Prikazy_v_seznamu{Prikaz::odebrat_oznacene};
        Stav_okna oznacene_skryte = oznacene;
        // Marked films that are not shown enable nothing of the marking.
        oznacene_skryte.filmy_zobrazeny = false;
        QTest::newRow("označené, ale nezobrazené")
            << oznacene_skryte << vzdy + Prikazy_v_seznamu{Prikaz::novy_seznam, Prikaz::pridat, Prikaz::synchronizovat};

        Stav_okna aktualizace = zmenene;
        // A running task over a changed list with one marked film keeps ulozit and
        // odebrat_oznacene on while everything in pri_uloze goes off.
        aktualizace.uloha_bezi = true;
        aktualizace.pocet_oznacenych = 1;
        // What a running download switches off.
        const Prikazy_v_seznamu pri_uloze{Prikaz::pridat,       Prikaz::synchronizovat, Prikaz::aktualizovat,
                                          Prikaz::nahodny_film, Prikaz::vlozit,         Prikaz::odebrat_chybejici,
                                          Prikaz::zmenit_nazev, Prikaz::zmenit_originalni_nazev, Prikaz::zmenit_umisteni,
                                          Prikaz::prejmenovat_soubory};
        QTest::newRow("aktualizace běží")
            << aktualizace << Bez(s_filmy, pri_uloze) + Prikazy_v_seznamu{Prikaz::ulozit, Prikaz::odebrat_oznacene};
        // "Média" needs files of the selected film, and no download writing to the list.
        Stav_okna se_soubory = zobrazene;
        se_soubory.aktualni_se_soubory = true;
        // media_filmu is enabled in this row alone; the next row takes it away again while a task
        // runs.
        QTest::newRow("vybraný film se soubory") << se_soubory << s_filmy + Prikazy_v_seznamu{Prikaz::media_filmu};
        Stav_okna se_soubory_pri_uloze = se_soubory;
        se_soubory_pri_uloze.uloha_bezi = true;
        QTest::newRow("vybraný film se soubory, aktualizace běží") << se_soubory_pri_uloze << Bez(s_filmy, pri_uloze);
        Stav_okna se_soubory_skryte = se_soubory;
        se_soubory_skryte.filmy_zobrazeny = false;
        QTest::newRow("soubory, ale filmy nezobrazeny")
            << se_soubory_skryte << vzdy + Prikazy_v_seznamu{Prikaz::novy_seznam, Prikaz::pridat, Prikaz::synchronizovat};
        Stav_okna pridavani;
        // Films in the list but none shown, with a task running: only novy_seznam beyond vzdy.
        // Unlike the empty window, pridat and synchronizovat are not enabled.
        pridavani.uloha_bezi = pridavani.seznam_s_filmy = pridavani.zmeneno = true;
        QTest::newRow("přidávání do prázdného seznamu") << pridavani << vzdy + Prikazy_v_seznamu{Prikaz::novy_seznam};

        // The lists of the files: the scan needs a watched folder, the dialog of the ignored
        // missing files a path in it; neither needs films.
        Stav_okna sledovane = prazdny;
        // Each of these flags adds just its own command to the no-list set.
        sledovane.sledovane_slozky = true;
        QTest::newRow("sledované složky") << sledovane << vzdy + Prikazy_v_seznamu{Prikaz::pridat, Prikaz::synchronizovat, Prikaz::prohledat_slozky};
        Stav_okna ignorovane = prazdny;
        ignorovane.ignorovane_neexistujici = true;
        QTest::newRow("ignorované neexistující")
            << ignorovane << vzdy + Prikazy_v_seznamu{Prikaz::pridat, Prikaz::synchronizovat, Prikaz::ignorovane_neexistujici};
    }
    void povolene_prikazy()
    {
        QFETCH(Stav_okna, stav);
        QFETCH(Prikazy_v_seznamu, povolene);
        // Povoleni_prikazu is indexed by the command's integer value, from 0 up to pocet_prikazu.
        const Povoleni_prikazu povoleni = Povolene_prikazy(stav);
        Prikazy_v_seznamu skutecne;
        for (int i = 0; i < pocet_prikazu; ++i)
            if (povoleni[i])
                skutecne << Prikaz(i);
        QCOMPARE(Nazvy(skutecne), Nazvy(povolene));
    }
};

// No widgets are made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(Test_stav_prikazu)
#include "test_stav_prikazu.moc"
