/*
 * Print dialog that builds option checkboxes bound to settings members, header and footer boxes,
 * and a web preview. A generation starts on the first show, on an option click while the dialog is
 * shown, and after the "Další údaje" dialog closes. Each generation hides the preview and disables
 * print and save while Ttisk runs and reports progress. Hotovo loads the written file into the
 * preview, and its loadFinished hides the bar and emits zobrazeno. Printing and saving read the
 * page the preview holds. done stops the work and clears zobrazen, so the next opening generates
 * again.
 */
#include "output/tisk_f.h"

#include "nastaveni/spravce_nastaveni.h"
#include "output/dalsi_udaje_f.h"
#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"
#include "zaklad/otazky.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

using N = Nastaveni_programu;
// One option: its label, its object name, and the settings bool it reads and writes.
struct Volba {
    const char* text;
    const char* nazev;
    bool N::*clen;
};
// Entry i drives volby[i], which has five slots, so the table must not grow past five.
constexpr Volba volby_tisku[] = {{"Obrázek", "obrazek", &N::tisk_obrazek},
                                 {"Hrají", "hraji", &N::tisk_hraji},
                                 {"Obsah", "obsah", &N::tisk_obsah},
                                 {"Stránkování", "strankovani", &N::tisk_strankovani},
                                 {"Originální název", "originalni_nazev", &N::tisk_originalni_nazev}};

QLineEdit* Pole_textu(QWidget* rodic, const QString& nazev)
{
    auto* pole = new QLineEdit(rodic);
    pole->setObjectName(nazev);
    // Each box's hint repeats its text, which may be longer than the box.
    QObject::connect(pole, &QLineEdit::textChanged, pole, &QLineEdit::setToolTip);
    return pole;
}

QPushButton* Tlacitko(QWidget* rodic, const QString& text, const char* nazev)
{
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QLatin1String(nazev));
    return t;
}

}  // namespace

Tisk_f::Tisk_f(Spravce_nastaveni& n, std::function<std::vector<Radek_filmu>()> f, QWidget* rodic)
    : QDialog(rodic), nastaveni(n), filmy(std::move(f)), ttisk([this] {
          // The input is collected at each run, so it reflects the latest clicks. It reads
          // dalsi_udaje, which the body sets only below, so no run may start before then.
          return Zadani_tisku{filmy(), dalsi_udaje->Text(), Volby_tisku_z_nastaveni(*nastaveni)};
      })
{
    setWindowTitle(QStringLiteral("Export / Tisk"));
    setModal(true);
    dalsi_udaje = new Dalsi_udaje_f(this);

    auto* radek_voleb = new QHBoxLayout;
    for (size_t i = 0; i < std::size(volby_tisku); ++i) {
        const Volba& v = volby_tisku[i];
        volby[i] = new QCheckBox(QString::fromUtf8(v.text), this);
        volby[i]->setObjectName(QLatin1String(v.nazev));
        volby[i]->setChecked((*nastaveni).*v.clen);
        connect(volby[i], &QCheckBox::clicked, this, [this, clen = v.clen](bool zapnuto) {
            // The settings are written first because a generation takes its options from them.
            // When hidden, the next showEvent generates anyway.
            nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [&](N& s) { s.*clen = zapnuto; });
            if (zobrazen)
                Generovat();
        });
        radek_voleb->addWidget(volby[i]);
    }
    auto* tl_dalsi = Tlacitko(this, QStringLiteral("Další údaje"), "dalsi_udaje");
    radek_voleb->addWidget(tl_dalsi);
    radek_voleb->addStretch();

    auto* texty = new QGridLayout;
    texty->addWidget(new QLabel(QStringLiteral("Záhlaví:"), this), 0, 0);
    texty->addWidget(new QLabel(QStringLiteral("Zápatí:"), this), 1, 0);
    const char* strany[3] = {"vlevo", "uprostred", "vpravo"};
    for (int i = 0; i < 3; ++i) {
        zahlavi[i] = Pole_textu(this, QStringLiteral("zahlavi_") + QLatin1String(strany[i]));
        zapati[i] = Pole_textu(this, QStringLiteral("zapati_") + QLatin1String(strany[i]));
        texty->addWidget(zahlavi[i], 0, i + 1);
        texty->addWidget(zapati[i], 1, i + 1);
    }
    // Printing replaces "&p" with the page number and "&P" with the page count.
    zapati[1]->setText(QStringLiteral("&p / &P"));

    nahled = new QWebEngineView(this);
    nahled->setObjectName(QStringLiteral("nahled"));
    prubeh = new QProgressBar(this);
    prubeh->setRange(0, 100);
    prubeh->hide();

    vytisknout = Tlacitko(this, QStringLiteral("Vytisknout"), "vytisknout");
    ulozit = Tlacitko(this, QStringLiteral("Uložit"), "ulozit");
    auto* zavrit = Tlacitko(this, QStringLiteral("Zavřít"), "zavrit");
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(vytisknout);
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(zavrit);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(radek_voleb);
    hlavni->addLayout(texty);
    hlavni->addWidget(nahled, 1);
    hlavni->addWidget(prubeh);
    hlavni->addLayout(tlacitka);
    resize(800, 700);

    connect(tl_dalsi, &QPushButton::clicked, this, [this] {
        dalsi_udaje->exec();
        // This regenerates whatever the fragment dialog returned.
        Generovat();
    });
    connect(vytisknout, &QPushButton::clicked, this, &Tisk_f::Vytisknout);
    connect(ulozit, &QPushButton::clicked, this, &Tisk_f::Ulozit);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(&ttisk, &Ttisk::prubeh, prubeh, [this](int hotovo, int celkem) {
        // For example, 3 of 12 gives 25. A total of 0 shows 100 instead of dividing by zero.
        prubeh->setValue(celkem > 0 ? hotovo * 100 / celkem : 100);
    });
    connect(&ttisk, &Ttisk::hotovo, this, &Tisk_f::Hotovo);
    connect(nahled, &QWebEngineView::loadFinished, this, [this] {
        prubeh->hide();
        nahled->show();
        emit zobrazeno();
    });
}

Tisk_f::~Tisk_f() = default;

void Tisk_f::Otevrit(const QString& s)
{
    seznam = s;
    // completeBaseName drops only the folder and the last suffix, so "/x/Filmy.seznam.xml" gives
    // "Filmy.seznam".
    zahlavi[1]->setText(QFileInfo(seznam).completeBaseName());
    exec();
}

void Tisk_f::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show generates; done resets the flag.
    if (!zobrazen) {
        zobrazen = true;
        Generovat();
    }
}

void Tisk_f::done(int vysledek)
{
    // Interrupting before closing, together with clearing the flag, makes a later Otevrit start
    // fresh from showEvent.
    ttisk.Prerusit();
    zobrazen = false;
    QDialog::done(vysledek);
}

void Tisk_f::Generovat()
{
    // The buttons stay off until a page is written, so print and save never read a preview of an
    // older or unfinished run.
    vytisknout->setEnabled(false);
    ulozit->setEnabled(false);
    nahled->hide();
    prubeh->setValue(0);
    prubeh->show();
    ttisk.Spustit();
}

void Tisk_f::Hotovo(bool zapsano)
{
    // On failure the preview stays hidden and both buttons stay disabled.
    if (zapsano)
        nahled->load(QUrl::fromLocalFile(Soubor_tisku()));
    vytisknout->setEnabled(zapsano);
    ulozit->setEnabled(zapsano);
    vytisknout->setFocus();
}

Zahlavi_zapati Tisk_f::Texty() const
{
    Zahlavi_zapati t;
    for (int i = 0; i < 3; ++i) {
        t.zahlavi[i] = zahlavi[i]->text();
        t.zapati[i] = zapati[i]->text();
    }
    return t;
}

void Tisk_f::Vytisknout()
{
    // A shared pointer keeps the printer alive for the asynchronous PDF callback, which runs after
    // this method has returned.
    auto tiskarna = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(tiskarna.get(), this);
    if (dialog.exec() == QDialog::Accepted)
        Vytisknout_na(tiskarna);
}

void Tisk_f::Vytisknout_na(std::shared_ptr<QPrinter> tiskarna, std::function<void(bool)> hotovo)
{
    // The page is drawn onto the whole sheet; the header and footer go into its margins.
    tiskarna->setFullPage(true);
    Stranka_do_pdf(*nahled->page(), [this, tiskarna, hotovo](const QByteArray& pdf) {
        // Texty is read when the PDF arrives, so it uses the boxes' contents at that moment.
        const bool ok = Vytisknout_pdf(pdf, *tiskarna, Texty());
        if (hotovo)
            hotovo(ok);
    });
}

void Tisk_f::Ulozit_do(const QString& soubor, std::function<void(bool)> hotovo)
{
    // toHtml is asynchronous; it saves the page the preview holds, not the generated file. The
    // file name and callback are captured by value for later.
    nahled->page()->toHtml([soubor, hotovo](const QString& html) {
        const bool ok = Zapsat_cely_soubor(soubor, html.toUtf8());
        if (hotovo)
            hotovo(ok);
    });
}

void Tisk_f::Ulozit()
{
    const QString soubor =
        Zvolit_soubor_k_ulozeni(Datova_slozka() + QFileInfo(seznam).completeBaseName(), QStringLiteral("htm|*.htm"),
                                QStringLiteral(".htm"), QStringLiteral("Přepis souboru"), QStringLiteral("Chcete soubor přepsat?"));
    // An empty name means nothing was chosen.
    if (soubor.isEmpty())
        return;
    // The handler holds itself so that each failed write can offer another retry; the chain ends
    // on success or when the user declines.
    auto znovu = std::make_shared<std::function<void(bool)>>();
    *znovu = [this, soubor, znovu](bool ok) {
        if (!ok && Zkusit_znovu(QStringLiteral("Export seznamu"), QStringLiteral("Nepodařilo se exportovat seznam. Přejete si to zkusit znovu?")))
            Ulozit_do(soubor, *znovu);
    };
    Ulozit_do(soubor, *znovu);
}
