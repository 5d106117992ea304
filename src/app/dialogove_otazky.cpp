/*
 * Answers the program's questions (messages, yes/no questions, file and folder choices) with Qt
 * dialogs. Every method runs its dialog inside Na_gui, so a worker thread's question is shown by
 * the GUI thread while the worker waits. The message boxes get a Mimo_prubehu filter that moves
 * them off any window showing a progress bar as they appear. Qt_filtr turns the program's
 * "description|pattern" filters into Qt's form for both file dialogs.
 */
#include "app/dialogove_otazky.h"

#include "app/zprava_f.h"
#include "browse/umisteni_okna.h"
#include "zaklad/na_gui.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace {

// A question asked while a job runs stands beside the window showing the job's progress, not
// over it: moved once it has its size and place, as it is shown.
class Mimo_prubehu : public QObject {
public:
    // Always returns false, so the Show event still reaches the box; the filter only moves it.
    // With several progress windows, each move starts from where the previous one left the box.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* box = static_cast<QWidget*>(o);
        const QRect obrazovka = box->screen()->availableGeometry();
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (okno != box && okno->isVisible() && okno->findChild<QProgressBar*>())
                box->move(Mimo_okno(box->frameGeometry(), okno->frameGeometry(), obrazovka));
        return false;
    }
};

// zadna, and any value not listed, gets no icon.
QMessageBox::Icon Ikona_boxu(Typ_zpravy typ)
{
    switch (typ) {
    case Typ_zpravy::varovani: return QMessageBox::Warning;
    case Typ_zpravy::chyba: return QMessageBox::Critical;
    case Typ_zpravy::informace: return QMessageBox::Information;
    case Typ_zpravy::otazka: return QMessageBox::Question;
    case Typ_zpravy::zadna: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

// Example: "Video|*.avi; *.mkv|Vše|*.*" splits into four parts and gives "Video (*.avi *.mkv);;Vše
// (*.*)". An empty filter gives an empty string, so the dialog shows all files.
QString Qt_filtr(const QString& filtr)
{
    if (filtr.isEmpty())
        return {};
    const QStringList casti = filtr.split(u'|');
    QStringList filtry;
    for (qsizetype i = 0; i < casti.size(); i += 2) {
        const QString& popis = casti[i];
        // A description without its pattern is taken as the pattern itself.
        const QString vzory = i + 1 < casti.size() ? casti[i + 1] : popis;
        QStringList seznam = vzory.split(u';', Qt::SkipEmptyParts);
        for (QString& vzor : seznam)
            vzor = vzor.trimmed();
        filtry << QStringLiteral("%1 (%2)").arg(popis, seznam.join(u' '));
    }
    return filtry.join(QLatin1String(";;"));
}

// rodic is a QPointer: once the main window is destroyed, it reads null and later dialogs have no
// parent.
Dialogove_otazky::Dialogove_otazky(QWidget* rodic) : rodic(rodic) {}

int Dialogove_otazky::Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                                      const QStringList& nazvy_tlacitek, int vychozi_zruseni)
{
    return Na_gui([&] {
        // A fresh box each time: a worker's question may arrive while another box is up.
        Zprava_f zprava(rodic);
        Mimo_prubehu mimo_prubehu;
        zprava.installEventFilter(&mimo_prubehu);
        return zprava.Zobrazit(nazev_okna, text_zpravy, typ, nazvy_tlacitek, vychozi_zruseni);
    });
}

Odpoved Dialogove_otazky::Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy typ,
                                    Tlacitka tlacitka)
{
    return Na_gui([&] {
        // Plain text, so any markup in the question is shown as written.
        QMessageBox box(Ikona_boxu(typ), nazev_okna, Text_s_radky(text), QMessageBox::NoButton, rodic);
        box.setTextFormat(Qt::PlainText);
        Mimo_prubehu mimo_prubehu;
        box.installEventFilter(&mimo_prubehu);
        QPushButton* ok = nullptr;
        QPushButton* ano = nullptr;
        QPushButton* ne = nullptr;
        QPushButton* zrusit = nullptr;
        // With OK alone, both Enter and Escape give OK. Otherwise Enter gives Ano, and Escape
        // gives Ne, or Storno when there are three buttons.
        if (tlacitka == Tlacitka::ok) {
            ok = box.addButton(QMessageBox::Ok);
            ok->setText(QStringLiteral("OK"));
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
        } else {
            ano = box.addButton(QMessageBox::Yes);
            ano->setText(QStringLiteral("&Ano"));
            ne = box.addButton(QMessageBox::No);
            ne->setText(QStringLiteral("&Ne"));
            box.setDefaultButton(ano);
            box.setEscapeButton(ne);
            if (tlacitka == Tlacitka::ano_ne_zrusit) {
                zrusit = box.addButton(QMessageBox::Cancel);
                zrusit->setText(QStringLiteral("Storno"));
                box.setEscapeButton(zrusit);
            }
        }
        box.exec();
        // A box closed without one of the buttons falls through to the defaults below.
        const QAbstractButton* stisknuto = box.clickedButton();
        if (stisknuto && stisknuto == ok)
            return Odpoved::ok;
        if (stisknuto && stisknuto == ano)
            return Odpoved::ano;
        if (stisknuto && stisknuto == ne)
            return Odpoved::ne;
        // Defaults: OK for an OK box; otherwise zrusit when Storno exists, else ne. Example:
        // closing an ano_ne box gives ne.
        if (tlacitka == Tlacitka::ok)
            return Odpoved::ok;
        return zrusit ? Odpoved::zrusit : Odpoved::ne;
    });
}

QString Dialogove_otazky::Soubor_k_otevreni(const QString& slozka, const QString& filtr)
{
    // An empty string is returned when the user cancels.
    return Na_gui([&] { return QFileDialog::getOpenFileName(rodic, QString(), slozka, Qt_filtr(filtr)); });
}

QString Dialogove_otazky::Soubor_k_ulozeni(const QString& vychozi_cesta, const QString& filtr)
{
    return Na_gui([&] {
        // The program asks about overwriting in its own words.
        return QFileDialog::getSaveFileName(rodic, QString(), vychozi_cesta, Qt_filtr(filtr), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    });
}

QString Dialogove_otazky::Slozka_k_vyberu(const QString& slozka, const QString& nazev, const QString& vyzva)
{
    return Na_gui([&] {
        // Qt's own dialog: the system's has no place for the prompt.
        QFileDialog dialog(rodic, nazev, slozka);
        dialog.setFileMode(QFileDialog::Directory);
        // The prompt replaces the "Look in" label; value(0) gives an empty string when nothing is
        // selected.
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        dialog.setLabelText(QFileDialog::LookIn, vyzva);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    });
}
