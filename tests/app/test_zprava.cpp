// The message dialog Zprava_f and the dialog implementation of the questions, driven as a user would.
#include "app/dialogove_otazky.h"
#include "app/zprava_f.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {
// Watches for modal windows while it lives and hands each shown, active one to `akce`, inside the
// event loop that runs it, until `akce` returns true. Whatever the action checks is stored and
// asserted after the window has closed, so a failed check never leaves a window waiting.
class Hlidac {
public:
    // Polls every 5 ms, because the dialog under test runs its own event loop and only a timer
    // firing inside that loop can reach the window. The watch ends when this object is destroyed,
    // so it must be created before the blocking call and live until that call returns.
    explicit Hlidac(std::function<bool(QWidget*)> akce)
    {
        casovac.setInterval(5);
        QObject::connect(&casovac, &QTimer::timeout, [this, akce] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno || !okno->isVisible() || !okno->isActiveWindow())
                return;
            // Stopped before the action runs, so a nested event loop started by the action cannot
            // fire this slot again for the same window. A false result starts the watch again for
            // a later window.
            casovac.stop();
            if (!akce(okno))
                casovac.start();
        });
        casovac.start();
    }

private:
    QTimer casovac;
};

// Runs `prace` in a worker thread while the GUI thread's event loop keeps going.
void Ve_vlakne(const std::function<void()>& prace)
{
    // The finished signal comes from the worker and reaches this loop through the GUI thread's
    // queue, so the quit is not lost even if the work ends before exec() starts. Any dialogs the
    // worker asks for are shown while exec() runs.
    QThread* vlakno = QThread::create(prace);
    QEventLoop smycka;
    QObject::connect(vlakno, &QThread::finished, &smycka, &QEventLoop::quit);
    vlakno->start();
    smycka.exec();
    // Once exec() returns, finished has been handled, but wait() still joins the thread before it
    // is deleted.
    vlakno->wait();
    delete vlakno;
}

// What the user does in a shown box.
void Provest(QWidget* okno, const QString& akce)
{
    // An action is zavrit, or klik followed by an exact caption including its & marker, or one or
    // more keys separated by spaces, such as tab enter.
    if (akce == "zavrit") {
        okno->close();  // the title bar's close button
        return;
    }
    if (akce.startsWith("klik ")) {
        const QString nazev = akce.mid(5);
        // Only a visible button with exactly that text is clicked, so &Ne and Ne are different
        // buttons.
        for (QAbstractButton* tlacitko : okno->findChildren<QAbstractButton*>()) {
            if (tlacitko->text() == nazev && tlacitko->isVisible()) {
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                return;
            }
        }
        // The window is closed before QFAIL, which only returns from this function, so the call
        // that showed the window can return.
        okno->close();
        QFAIL(qPrintable("no button " + nazev));
    }
    // Keys are sent to the window handle, so they reach whichever widget has focus, as real key
    // presses would.
    QWindow* w = okno->windowHandle();
    // Keys are sent in order. alt+ takes the single character after the plus: alt+n sends n with
    // Alt held.
    for (const QString& klavesa : akce.split(' ')) {
        if (klavesa == "esc")
            QTest::keyClick(w, Qt::Key_Escape);
        else if (klavesa == "enter")
            QTest::keyClick(w, Qt::Key_Return);
        else if (klavesa == "tab")
            QTest::keyClick(w, Qt::Key_Tab);
        else if (klavesa == "shift+tab")
            QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (klavesa.startsWith("alt+"))
            QTest::keyClick(w, klavesa.at(4).toLatin1(), Qt::AltModifier);
        else {
            okno->close();
            QFAIL(qPrintable("unknown action " + klavesa));
        }
    }
}

// Holds what Vyfotit records about a shown Zprava_f, so it can be compared after the window has
// closed. ikona, text and tlacitka are geometries inside the box.
struct Snimek {
    QString titulek;
    QSize velikost;
    bool pevna_velikost = false;
    bool modalni = false;
    bool ikona_viditelna = false;
    QRect ikona;
    QRect text;
    QSize text_napoveda;
    QString text_obsah;
    int text_body = 0;
    QList<QRect> tlacitka;
    QStringList nazvy;
    QList<QFont> pisma;
    // Index in Tlacitka() of the focused button, or -1 when focus is on no button.
    int fokus = -1;
    QWidget* rodic = nullptr;
};

Snimek Vyfotit(Zprava_f* z)
{
    Snimek s;
    // Stays empty when the active modal window is not a Zprava_f, since qobject_cast then gives
    // null.
    if (!z)
        return s;
    s.titulek = z->windowTitle();
    s.velikost = z->size();
    // True only when the minimum and maximum sizes both equal the current size.
    s.pevna_velikost = z->minimumSize() == z->size() && z->maximumSize() == z->size();
    s.modalni = z->isModal();
    // Expects child labels named ikona and text.
    auto* ikona = z->findChild<QLabel*>("ikona");
    auto* text = z->findChild<QLabel*>("text");
    s.ikona_viditelna = ikona->isVisible();
    s.ikona = ikona->geometry();
    s.text = text->geometry();
    s.text_napoveda = text->sizeHint();
    s.text_obsah = text->text();
    s.text_body = text->font().pointSize();
    const QList<QPushButton*> tlacitka = z->Tlacitka();
    for (QPushButton* t : tlacitka) {
        s.tlacitka << t->geometry();
        s.nazvy << t->text();
        s.pisma << t->font();
    }
    // qobject_cast gives null when focus is not on a push button; indexOf then finds nothing and
    // gives -1.
    s.fokus = tlacitka.indexOf(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    s.rodic = z->parentWidget();
    return s;
}
}  // namespace

class Test_zprava : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the captions, the default index, the user's action and the index Zobrazit
    // must return. Closing the box by title bar or Esc returns the default.
    void stisknute_tlacitko_data()
    {
        QTest::addColumn<QStringList>("tlacitka");
        QTest::addColumn<int>("vychozi");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<int>("vysledek");
        const QStringList tri{"&Ano", "&Ne", "&Storno"};
        QTest::newRow("zavreni titulkem, vychozi 0") << tri << 0 << "zavrit" << 0;
        QTest::newRow("zavreni titulkem, vychozi 2") << tri << 2 << "zavrit" << 2;
        QTest::newRow("esc, vychozi 1") << tri << 1 << "esc" << 1;
        QTest::newRow("esc, vychozi 0") << tri << 0 << "esc" << 0;
        // Focus starts on the last button and Enter presses the focused button.
        QTest::newRow("enter na poslednim") << tri << 0 << "enter" << 2;
        // Focus starts on Storno, and Tab wraps round to &Ano, so 0 comes back even though the
        // default is 1.
        QTest::newRow("tab enter") << tri << 1 << "tab enter" << 0;
        // Shift+Tab from Storno moves back to &Ne.
        QTest::newRow("shift+tab enter") << tri << 0 << "shift+tab enter" << 1;
        QTest::newRow("klik 0") << tri << 2 << "klik &Ano" << 0;
        QTest::newRow("klik 1") << tri << 0 << "klik &Ne" << 1;
        QTest::newRow("klik 2") << tri << 0 << "klik &Storno" << 2;
        // Alt+N presses the button whose accelerator is N, wherever the focus is.
        QTest::newRow("akcelerator") << tri << 0 << "alt+n" << 1;
        QTest::newRow("jedno tlacitko") << QStringList{"OK"} << 0 << "enter" << 0;
    }
    void stisknute_tlacitko()
    {
        QFETCH(QStringList, tlacitka);
        QFETCH(int, vychozi);
        QFETCH(QString, akce);
        QFETCH(int, vysledek);
        Zprava_f zprava;
        // The action handles the first shown box and returns true, which ends the watch.
        Hlidac hlidac([&](QWidget* okno) {
            Provest(okno, akce);
            return true;
        });
        // Zobrazit blocks until the box closes and returns the index of the pressed button.
        QCOMPARE(zprava.Zobrazit("Kinotrax", "Uložit změny?", Typ_zpravy::otazka, tlacitka, vychozi), vysledek);
        QVERIFY(!zprava.isVisible());
    }

    // vyska is 32 for the icon plus 47 for the button area. The two short texts fit beside the
    // icon, while the four-line text grows taller than it.
    void rozvrzeni_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tlacitka");
        QTest::addColumn<QStringList>("popisky");  // captions as drawn, without accelerators
        QTest::addColumn<bool>("sirku_dava_text");
        QTest::addColumn<int>("vyska");            // client height, 0 when the text decides it
        QTest::newRow("dlouhy text")
            << "Seznam filmů byl od posledního uložení změněn. Chcete změny uložit, nebo je zahodit?"
            << QStringList{"&Ano", "&Ne"} << QStringList{"Ano", "Ne"} << true << 32 + 47;
        // Six wide captions make the button row, not the text, decide the width. && is a literal
        // ampersand, drawn as a single &.
        QTest::newRow("mnoho tlacitek")
            << "Soubor už existuje."
            << QStringList{"&Přepsat", "Přepsat &vše", "Pře&skočit", "Přeskočit v&še", "Uložit && zavřít", "&Storno"}
            << QStringList{"Přepsat", "Přepsat vše", "Přeskočit", "Přeskočit vše", "Uložit & zavřít", "Storno"}
            << false << 32 + 47;
        QTest::newRow("ctyri radky") << "Film\rnebyl\rnalezen\rv seznamu." << QStringList{"OK"} << QStringList{"OK"}
                                     << true << 0;
    }
    void rozvrzeni()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tlacitka);
        QFETCH(QStringList, popisky);
        QFETCH(bool, sirku_dava_text);
        QFETCH(int, vyska);
        Zprava_f zprava;
        Snimek s;
        // Only records the box and closes it; closing returns the default index 0.
        Hlidac hlidac([&](QWidget* okno) {
            s = Vyfotit(qobject_cast<Zprava_f*>(okno));
            okno->close();
            return true;
        });
        QCOMPARE(zprava.Zobrazit("Kinotrax – dotaz", text, Typ_zpravy::varovani, tlacitka, 0), 0);

        QCOMPARE(s.titulek, QString("Kinotrax – dotaz"));
        QVERIFY(s.modalni);
        QVERIFY(s.pevna_velikost);
        QVERIFY(s.ikona_viditelna);
        QCOMPARE(s.ikona, QRect(8, 8, 32, 32));
        QCOMPARE(s.text_body, 10);
        QCOMPARE(s.text.topLeft(), QPoint(48, 8));
        QCOMPARE(s.text.size(), s.text_napoveda);
        QCOMPARE(s.text_obsah, Text_s_radky(text));

        // The content height is the taller of the text and the icon. The 47 below it is 15 down to
        // the buttons, 25 of button height and 7 underneath.
        const int h = qMax(s.text.height(), 32);
        if (vyska == 0)
            QVERIFY2(s.text.height() > 32, "the text should be taller than the icon");
        else
            QCOMPARE(h + 47, vyska);
        QCOMPARE(s.velikost.height(), h + 47);

        QCOMPARE(s.nazvy, tlacitka);
        QList<int> sirky;
        int rada = 0;
        // Each button is its caption's width plus 8, with 6 between buttons. For example, captions
        // 30 and 20 wide give buttons of 38 and 28 and a row of 72.
        for (int i = 0; i < popisky.size(); ++i) {
            sirky << QFontMetrics(s.pisma[i]).horizontalAdvance(popisky[i]) + 8;
            rada += sirky[i] + (i > 0 ? 6 : 0);
        }
        QCOMPARE(rada < s.text.width() + 56, sirku_dava_text);
        // The text decides the width when the row is narrower than text width + 56, which is the
        // 48 to the left of the text plus 8 on its right. Otherwise the width is the row plus 7 on
        // each side.
        const int sirka = sirku_dava_text ? s.text.width() + 56 : rada + 14;
        QCOMPARE(s.velikost.width(), sirka);

        // The row is centred: a row of 72 in a box 356 wide puts the first button at 142 and the
        // second at 186.
        int x = (sirka - rada) / 2;
        for (int i = 0; i < sirky.size(); ++i) {
            QCOMPARE(s.tlacitka[i], QRect(x, h + 15, sirky[i], 25));
            x += sirky[i] + 6;
        }
        // Focus starts on the last button.
        QCOMPARE(s.fokus, tlacitka.size() - 1);
    }

    void ikona_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("obrazek");  // QStyle::StandardPixmap, -1 for none
        QTest::newRow("zadna") << int(Typ_zpravy::zadna) << -1;
        QTest::newRow("varovani") << int(Typ_zpravy::varovani) << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("chyba") << int(Typ_zpravy::chyba) << int(QStyle::SP_MessageBoxCritical);
        QTest::newRow("informace") << int(Typ_zpravy::informace) << int(QStyle::SP_MessageBoxInformation);
        QTest::newRow("otazka") << int(Typ_zpravy::otazka) << int(QStyle::SP_MessageBoxQuestion);
    }
    void ikona()
    {
        QFETCH(int, typ);
        QFETCH(int, obrazek);
        Zprava_f zprava;
        // A box with an icon first, so a box without one must really drop it.
        zprava.Pripravit("a", "b", Typ_zpravy::chyba, {"OK"}, 0);
        zprava.Pripravit("Kinotrax", "Text", Typ_zpravy(typ), {"OK"}, 0);
        auto* ikona = zprava.findChild<QLabel*>("ikona");
        QVERIFY(ikona);
        // isVisibleTo can be checked before the box is shown, since it tells whether the label
        // would be visible once zprava is.
        QCOMPARE(ikona->isVisibleTo(&zprava), obrazek >= 0);
        // The text stays at x 48 even when there is no icon.
        QCOMPARE(zprava.findChild<QLabel*>("text")->pos(), QPoint(48, 8));
        if (obrazek < 0)
            return;
        QCOMPARE(ikona->geometry(), QRect(8, 8, 32, 32));
        // The expected picture is the style's standard icon for this type at 32×32, and the images
        // are compared pixel by pixel.
        const QImage ocekavany =
            zprava.style()->standardIcon(QStyle::StandardPixmap(obrazek)).pixmap(32, 32).toImage();
        QVERIFY(!ocekavany.isNull());
        QCOMPARE(ikona->pixmap().toImage(), ocekavany);
    }

    // A lone \r and a \r\n pair each give one line break, two \r in a row give an empty line, and
    // markup is shown as typed.
    void zalomeni_radku_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zobrazeny");
        QTest::addColumn<int>("radky");
        QTest::newRow("jeden") << "Hotovo." << "Hotovo." << 1;
        QTest::newRow("cr") << "První řádek\rDruhý řádek" << "První řádek\nDruhý řádek" << 2;
        QTest::newRow("crlf je jeden zlom") << "První\r\nDruhý" << "První\nDruhý" << 2;
        QTest::newRow("prazdny radek") << "A\r\rB" << "A\n\nB" << 3;
        QTest::newRow("html zustane textem") << "<b>Film</b>\r& dál" << "<b>Film</b>\n& dál" << 2;
    }
    void zalomeni_radku()
    {
        QFETCH(QString, text);
        QFETCH(QString, zobrazeny);
        QFETCH(int, radky);
        Zprava_f zprava;
        zprava.Pripravit("Kinotrax", text, Typ_zpravy::informace, {"OK"}, 0);
        auto* popisek = zprava.findChild<QLabel*>("text");
        QCOMPARE(popisek->text(), zobrazeny);
        QCOMPARE(popisek->textFormat(), Qt::PlainText);
        // The label must be at least radky lines of its font tall, but less than one line more.
        const QFontMetrics fm(popisek->font());
        QVERIFY2(popisek->height() >= radky * fm.height(), qPrintable(QString::number(popisek->height())));
        QVERIFY2(popisek->height() < (radky + 1) * fm.height(), qPrintable(QString::number(popisek->height())));
    }

    // With a parent, the box is centred on the parent's frame, title bar included; without one, it
    // is centred on the primary screen's free area.
    void vystredeni()
    {
        QWidget hlavni;
        hlavni.setGeometry(120, 70, 900, 640);
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
        const QRect ramec = hlavni.frameGeometry();

        Zprava_f na_okne(&hlavni);
        na_okne.Pripravit("Kinotrax", "Text", Typ_zpravy::informace, {"OK"}, 0);
        // Halves are integer divisions. For example, a frame at x 120 that is 900 wide and a box
        // 300 wide give x 420.
        QCOMPARE(na_okne.pos(), QPoint(ramec.x() + (ramec.width() - na_okne.width()) / 2,
                                      ramec.y() + (ramec.height() - na_okne.height()) / 2));

        Zprava_f samotna;
        samotna.Pripravit("Kinotrax", "Text", Typ_zpravy::informace, {"OK"}, 0);
        const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(samotna.pos(), QPoint(obrazovka.x() + (obrazovka.width() - samotna.width()) / 2,
                                      obrazovka.y() + (obrazovka.height() - samotna.height()) / 2));
    }

    void opakovane_zobrazeni()
    {
        Zprava_f zprava;
        {
            // This watcher lives only inside the block, so it is gone before the second Zobrazit.
            Hlidac hlidac([](QWidget* okno) {
                Provest(okno, "klik &Druhé");
                return true;
            });
            QCOMPARE(zprava.Zobrazit("1", "a", Typ_zpravy::otazka, {"&První", "&Druhé", "&Třetí"}, 0), 1);
        }

        Snimek s;
        Hlidac hlidac([&](QWidget* okno) {
            s = Vyfotit(qobject_cast<Zprava_f*>(okno));
            Provest(okno, "esc");
            return true;
        });
        // The same box is shown again. Its title, buttons and icon all follow the new call, only
        // the two new buttons remain, and Esc returns the new default 1.
        QCOMPARE(zprava.Zobrazit("2", "b", Typ_zpravy::zadna, {"&Jen", "&Dvě"}, 1), 1);
        QCOMPARE(s.titulek, QString("2"));
        QCOMPARE(s.nazvy, QStringList({"&Jen", "&Dvě"}));
        QCOMPARE(zprava.findChildren<QPushButton*>().size(), 2);
        QCOMPARE(s.fokus, 1);
        QVERIFY(!s.ikona_viditelna);
    }

    // Esc or closing gives ok when there is only OK, ne for Ano and Ne, and zrusit when Storno is
    // present. Enter presses the default &Ano. Storno is listed without an & marker.
    void otazka_data()
    {
        QTest::addColumn<int>("tlacitka");
        QTest::addColumn<bool>("z_vlakna");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<int>("odpoved");
        const int ok = int(Tlacitka::ok), ano_ne = int(Tlacitka::ano_ne), anz = int(Tlacitka::ano_ne_zrusit);
        const QStringList n_ok{"OK"}, n_an{"&Ano", "&Ne"}, n_anz{"&Ano", "&Ne", "Storno"};
        QTest::newRow("ok") << ok << false << "klik OK" << n_ok << int(Odpoved::ok);
        QTest::newRow("ok esc") << ok << false << "esc" << n_ok << int(Odpoved::ok);
        QTest::newRow("ano z vlakna") << ano_ne << true << "klik &Ano" << n_an << int(Odpoved::ano);
        QTest::newRow("ne z vlakna") << ano_ne << true << "klik &Ne" << n_an << int(Odpoved::ne);
        QTest::newRow("ano enter") << ano_ne << false << "enter" << n_an << int(Odpoved::ano);
        QTest::newRow("ano_ne esc") << ano_ne << false << "esc" << n_an << int(Odpoved::ne);
        QTest::newRow("ano_ne zavreni") << ano_ne << true << "zavrit" << n_an << int(Odpoved::ne);
        QTest::newRow("storno") << anz << true << "klik Storno" << n_anz << int(Odpoved::zrusit);
        QTest::newRow("anz ne") << anz << false << "klik &Ne" << n_anz << int(Odpoved::ne);
        QTest::newRow("anz esc") << anz << false << "esc" << n_anz << int(Odpoved::zrusit);
        QTest::newRow("anz zavreni") << anz << false << "zavrit" << n_anz << int(Odpoved::zrusit);
    }
    void otazka()
    {
        QFETCH(int, tlacitka);
        QFETCH(bool, z_vlakna);
        QFETCH(QString, akce);
        QFETCH(QStringList, nazvy);
        QFETCH(int, odpoved);
        // hlavni is never shown; it is only checked as the box's parent.
        QWidget hlavni;
        Dialogove_otazky otazky(&hlavni);

        QString titulek, text;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        QStringList videne;
        QString vychozi;
        bool v_hlavnim_vlakne = false;
        QWidget* rodic = nullptr;
        Hlidac hlidac([&](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            if (box) {
                titulek = box->windowTitle();
                text = box->text();
                ikona = box->icon();
                for (QAbstractButton* b : box->buttons())
                    videne << b->text();
                vychozi = box->defaultButton() ? box->defaultButton()->text() : QString();
                rodic = box->parentWidget();
            }
            // Both the watcher's thread and the box's own thread must be the GUI thread, even when
            // the question comes from a worker thread.
            v_hlavnim_vlakne = QThread::currentThread() == qApp->thread() && okno->thread() == qApp->thread();
            Provest(okno, akce);
            return true;
        });
        Odpoved vysledek{};
        const auto zeptat = [&] {
            vysledek = otazky.Zeptat_se("Kinotrax", "Stažení selhalo.\rZkusit znovu?", Typ_zpravy::chyba,
                                        Tlacitka(tlacitka));
        };
        if (z_vlakna)
            Ve_vlakne(zeptat);
        else
            zeptat();

        QCOMPARE(int(vysledek), odpoved);
        QVERIFY(v_hlavnim_vlakne);
        QCOMPARE(rodic, &hlavni);
        QCOMPARE(titulek, QString("Kinotrax"));
        // The \r in the question reaches the box as \n.
        QCOMPARE(text, QString("Stažení selhalo.\nZkusit znovu?"));
        QCOMPARE(ikona, QMessageBox::Critical);
        // The button names are sorted because QMessageBox orders buttons by the platform's layout,
        // not by the order they were added.
        videne.sort();
        nazvy.sort();
        QCOMPARE(videne, nazvy);
        // The default is OK when it is the only button, and &Ano otherwise.
        QCOMPARE(vychozi, Tlacitka(tlacitka) == Tlacitka::ok ? QString("OK") : QString("&Ano"));
    }

    void ikona_otazky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("ikona");
        QTest::newRow("zadna") << int(Typ_zpravy::zadna) << int(QMessageBox::NoIcon);
        QTest::newRow("varovani") << int(Typ_zpravy::varovani) << int(QMessageBox::Warning);
        QTest::newRow("chyba") << int(Typ_zpravy::chyba) << int(QMessageBox::Critical);
        QTest::newRow("informace") << int(Typ_zpravy::informace) << int(QMessageBox::Information);
        QTest::newRow("otazka") << int(Typ_zpravy::otazka) << int(QMessageBox::Question);
    }
    void ikona_otazky()
    {
        QFETCH(int, typ);
        QFETCH(int, ikona);
        Dialogove_otazky otazky(nullptr);
        // Stays -1 if the modal window was not a QMessageBox.
        int videna = -1;
        Hlidac hlidac([&](QWidget* okno) {
            if (auto* box = qobject_cast<QMessageBox*>(okno))
                videna = box->icon();
            Provest(okno, "klik OK");
            return true;
        });
        QCOMPARE(otazky.Zeptat_se("Kinotrax", "Hotovo.", Typ_zpravy(typ), Tlacitka::ok), Odpoved::ok);
        QCOMPARE(videna, ikona);
    }

    // Zobrazit_zpravu called from a worker thread shows the program's own Zprava_f, parented to
    // hlavni. It returns the index of the clicked caption: Pře&skočit is 1, while focus sits on
    // the last button, 2.
    void zprava_z_vlakna()
    {
        QWidget hlavni;
        Dialogove_otazky otazky(&hlavni);
        Snimek s;
        bool zprava_f = false;
        Hlidac hlidac([&](QWidget* okno) {
            auto* z = qobject_cast<Zprava_f*>(okno);
            zprava_f = z != nullptr;
            if (z)
                s = Vyfotit(z);
            Provest(okno, "klik Pře&skočit");
            return true;
        });
        int vysledek = -1;
        Ve_vlakne([&] {
            vysledek = otazky.Zobrazit_zpravu("Kopírování", "Soubor už existuje.", Typ_zpravy::otazka,
                                              {"&Přepsat", "Pře&skočit", "&Storno"}, 2);
        });
        QCOMPARE(vysledek, 1);
        QVERIFY(zprava_f);
        QCOMPARE(s.rodic, &hlavni);
        QCOMPARE(s.titulek, QString("Kopírování"));
        QCOMPARE(s.fokus, 2);
    }

    // Qt_filtr turns name|patterns pairs into Qt's name (patterns) entries joined by ;;. A ;
    // between patterns becomes a space and the spaces around it are dropped. An empty filter stays
    // empty, and a lone part serves as both the name and the pattern.
    void filtr_data()
    {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("qt");
        QTest::newRow("jeden") << "xls|*.xls" << "xls (*.xls)";
        QTest::newRow("dva") << "Seznam filmů|*.xls|Všechny soubory|*.*" << "Seznam filmů (*.xls);;Všechny soubory (*.*)";
        QTest::newRow("vic vzoru") << "Obrázky|*.jpg;*.png; *.gif" << "Obrázky (*.jpg *.png *.gif)";
        QTest::newRow("prazdny") << "" << "";
        QTest::newRow("bez vzoru") << "*.txt" << "*.txt (*.txt)";
    }
    void filtr()
    {
        QFETCH(QString, filtr);
        QFETCH(QString, qt);
        QCOMPARE(Qt_filtr(filtr), qt);
    }

    void soubory_data()
    {
        QTest::addColumn<bool>("ulozit");
        QTest::addColumn<bool>("vybrat");
        QTest::newRow("otevrit") << false << true;
        QTest::newRow("otevrit zruseno") << false << false;
        // An existing file: the dialog must return it without asking about overwriting.
        QTest::newRow("ulozit pres existujici") << true << true;
        QTest::newRow("ulozit zruseno") << true << false;
    }
    void soubory()
    {
        QFETCH(bool, ulozit);
        QFETCH(bool, vybrat);
        // An empty filmy.xls is written to the temporary folder, so the save case picks a file
        // that already exists.
        QTemporaryDir slozka;
        QVERIFY(slozka.isValid());
        const QString soubor = slozka.filePath("filmy.xls");
        {
            QFile f(soubor);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QWidget hlavni;
        Dialogove_otazky otazky(&hlavni);

        QStringList filtry;
        QString adresar;
        bool bez_dotazu_na_prepsani = false;
        bool ukladaci = false;
        QWidget* rodic = nullptr;
        int dalsi_okna = 0;
        std::optional<Hlidac> dalsi;
        // Any other modal window is closed so the call returns. For the file dialog, the filters,
        // start folder, mode and parent are recorded before it is rejected or filled in.
        Hlidac hlidac([&](QWidget* okno) {
            auto* dialog = qobject_cast<QFileDialog*>(okno);
            if (!dialog) {
                okno->close();
                return true;
            }
            filtry = dialog->nameFilters();
            adresar = dialog->directory().absolutePath();
            bez_dotazu_na_prepsani = dialog->testOption(QFileDialog::DontConfirmOverwrite);
            ukladaci = dialog->acceptMode() == QFileDialog::AcceptSave;
            rodic = dialog->parentWidget();
            if (!vybrat) {
                dialog->reject();
                return true;
            }
            // Anything modal on top of the file dialog would be an unwanted question.
            dalsi.emplace([&dalsi_okna, dialog](QWidget* nad) {
                // Returning false for the file dialog itself keeps this second watcher polling for
                // a window on top of it.
                if (nad == dialog)
                    return false;
                // Counts the unwanted window, closes it and rejects the file dialog, so the call
                // returns an empty result.
                ++dalsi_okna;
                nad->close();
                dialog->reject();
                return true;
            });
            // Typed into the name field, as a user would; selectFile() leaves a focused field alone.
            auto* nazev = dialog->findChild<QLineEdit*>("fileNameEdit");
            // Without the name field the dialog is rejected, so the test fails on the result
            // instead of hanging.
            if (!nazev) {
                dialog->reject();
                return true;
            }
            // The full path is typed, so accepting selects soubor whatever folder the dialog
            // started in.
            nazev->setText(soubor);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept() is protected
            return true;
        });
        // Saving starts from the file's path and opening from the folder; both get the same
        // filter.
        const QString vysledek = ulozit ? otazky.Soubor_k_ulozeni(soubor, "xls|*.xls")
                                        : otazky.Soubor_k_otevreni(slozka.path(), "xls|*.xls");

        QCOMPARE(vysledek, vybrat ? soubor : QString());
        QCOMPARE(dalsi_okna, 0);
        QCOMPARE(filtry, QStringList{"xls (*.xls)"});
        // When saving, the start folder is the one that holds the given file.
        QCOMPARE(adresar, QDir(slozka.path()).absolutePath());
        QCOMPARE(ukladaci, ulozit);
        if (ulozit)
            QVERIFY(bez_dotazu_na_prepsani);
        QCOMPARE(rodic, &hlavni);
    }

    void otazka_vedle_prubehu_data()
    {
        QTest::addColumn<bool>("vlastni");  // the program's own box, or a standard one
        QTest::newRow("Zobrazit_zpravu") << true;
        QTest::newRow("Zeptat_se") << false;
    }
    void otazka_vedle_prubehu()
    {
        QFETCH(bool, vlastni);
        QWidget hlavni;
        hlavni.setGeometry(200, 100, 1000, 700);
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
        // A job's progress window, centred on the main window as the questions are.
        QDialog prubeh(&hlavni);
        auto* vrstva = new QVBoxLayout(&prubeh);
        vrstva->addWidget(new QLabel("Probíhá načítání dat o filmu", &prubeh));
        vrstva->addWidget(new QProgressBar(&prubeh));
        prubeh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prubeh));
        Dialogove_otazky otazky(&hlavni);
        QRect ramec;
        // Only the question's frame is recorded, and closing the box ends either kind of call.
        Hlidac hlidac([&](QWidget* okno) {
            ramec = okno->frameGeometry();
            okno->close();
            return true;
        });
        const QString text = "Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?";
        if (vlastni)
            otazky.Zobrazit_zpravu("Stahování dat", text, Typ_zpravy::chyba, {"&Přerušit", "&Opakovat", "&Ignorovat"}, 2);
        else
            otazky.Zeptat_se("Stahování dat", text, Typ_zpravy::chyba, Tlacitka::ano_ne);
        QVERIFY(ramec.isValid());
        // The question must not cover the progress window; on failure both top edges are printed.
        QVERIFY2(!ramec.intersects(prubeh.frameGeometry()), qPrintable(QString("%1,%2").arg(ramec.y()).arg(prubeh.frameGeometry().y())));
        // The question must also fit wholly inside the screen's free area.
        QVERIFY(hlavni.screen()->availableGeometry().contains(ramec));
    }

    void vyber_slozky()
    {
        QTemporaryDir slozka;
        QVERIFY(slozka.isValid());
        QWidget hlavni;
        Dialogove_otazky otazky(&hlavni);
        QString titulek, adresar;
        QStringList popisky;
        // The visible label texts are collected so the prompt can be found whichever label shows
        // it.
        Hlidac hlidac([&](QWidget* okno) {
            auto* dialog = qobject_cast<QFileDialog*>(okno);
            if (!dialog) {
                okno->close();
                return true;
            }
            titulek = dialog->windowTitle();
            adresar = dialog->directory().absolutePath();
            for (const QLabel* l : dialog->findChildren<QLabel*>())
                if (l->isVisible())
                    popisky << l->text();
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept() is protected
            return true;
        });
        // The caption above, the prompt over the folders; accepted as it opened, the folder itself.
        QCOMPARE(otazky.Slozka_k_vyberu(slozka.path(), "Vybrat umístění", "Vyberte umístění filmů:"),
                 QDir(slozka.path()).absolutePath());
        QCOMPARE(titulek, QString("Vybrat umístění"));
        QCOMPARE(adresar, QDir(slozka.path()).absolutePath());
        QVERIFY2(popisky.contains("Vyberte umístění filmů:"), qPrintable(popisky.join(" | ")));
    }
};

QTEST_MAIN(Test_zprava)
#include "test_zprava.moc"
