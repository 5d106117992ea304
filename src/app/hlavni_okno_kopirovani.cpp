// The main window's copy command: the shown or marked films to the clipboard through the
// current template, as rich text, HTML and plain text.
#include "app/hlavni_okno.h"

#include "app/nastaveni_f.h"
#include "browse/filtr_mrizky.h"
#include "output/kopirovani.h"
#include "output/sablona_schranky_f.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QShortcut>

void Hlavni_okno::Propojit_kopirovani()
{
    connect(prikazy.kopirovat, &QAction::triggered, this, &Hlavni_okno::Kopirovat);
    // Text boxes keep Ctrl+C for their own text; an empty template copies nothing.
    auto* klavesa = new QShortcut(QKeySequence::Copy, this);
    connect(klavesa, &QShortcut::activated, this, [this] {
        if (Povoleno() && prikazy.kopirovat->isEnabled() && !nastaveni_f->Sablona()->Prazdna())
            Kopirovat();
    });
}

void Hlavni_okno::Kopirovat()
{
    const std::vector<int> radky = Radky_ke_kopirovani(seznam.tabulka, Zobrazene_radky());
    if (radky.empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Obsah_schranky obsah =
        Obsah_pro_schranku(Zkopirovat_filmy(nastaveni_f->Sablona()->Sablona(), seznam.tabulka, radky));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), obsah.rtf);
    data->setHtml(obsah.html);
    data->setText(obsah.text);
    QApplication::clipboard()->setMimeData(data);
    QApplication::restoreOverrideCursor();
}

std::vector<int> Hlavni_okno::Zobrazene_radky() const
{
    std::vector<int> zobrazene;
    zobrazene.reserve(size_t(filtr->rowCount()));
    for (int i = 0; i < filtr->rowCount(); ++i)
        zobrazene.push_back(filtr->mapToSource(filtr->index(i, 0)).row());
    return zobrazene;
}
