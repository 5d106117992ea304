/*
 * Builds the template group. Buttons and font controls sit above the template editor, the
 * read-only placeholder list beside it, and the separator editor below. Both editors share one set
 * of formatting controls. The event filter records in aktivni which editor last took focus; every
 * control merges its format into that editor through Pouzit, and Ukazat_format mirrors that
 * editor's cursor format back onto the controls. The open dialog's otevrena signal loads a pair
 * into the editors through Nastavit, and the name dialog reads them through Sablona.
 */
#include "output/sablona_schranky_f.h"

#include "nastaveni/spravce_nastaveni.h"
#include "output/dokument_sablony.h"
#include "output/nazev_sablony_f.h"
#include "output/otevrit_sablonu_f.h"
#include "output/polozky_pisem_f.h"
#include "output/sablony.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QPushButton* Tlacitko(const QString& text, const char* nazev, QWidget* rodic, bool prepinac = false)
{
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QString::fromLatin1(nazev));
    t->setAutoDefault(false);
    t->setCheckable(prepinac);
    return t;
}

QTextEdit* Editor(const char* nazev, QWidget* rodic)
{
    auto* e = new QTextEdit(rodic);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setAcceptRichText(true);
    // Tab is typed into the text instead of moving focus out of the editor.
    e->setTabChangesFocus(false);
    return e;
}

}  // namespace

Sablona_schranky_f::Sablona_schranky_f(Spravce_nastaveni& nastaveni, QWidget* rodic)
    : QWidget(rodic), nastaveni(nastaveni)
{
    otevrit = Tlacitko(QStringLiteral("Otevřít"), "otevrit_sablonu", this);
    ulozit = Tlacitko(QStringLiteral("Uložit"), "ulozit_sablonu", this);
    barva = Tlacitko(QStringLiteral("Barva písma     "), "barva_pisma", this);
    tucne = Tlacitko(QStringLiteral("B"), "tucne", this, true);
    kurziva = Tlacitko(QStringLiteral("I"), "kurziva", this, true);
    podtrzene = Tlacitko(QStringLiteral("U"), "podtrzene", this, true);
    for (QPushButton* t : {tucne, kurziva, podtrzene})
        t->setFixedWidth(28);
    pismo = new QFontComboBox(this);
    pismo->setObjectName(QStringLiteral("pismo"));
    pismo->setItemDelegate(new Polozky_pisem_f(pismo));
    velikost = new QComboBox(this);
    velikost->setObjectName(QStringLiteral("velikost"));
    for (int v : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        velikost->addItem(QString::number(v));
    velikost->setCurrentText(QStringLiteral("11"));
    sablona = Editor("editor_sablony", this);
    oddelovac = Editor("editor_oddelovace", this);
    auto* symboly = new QPlainTextEdit(Zastupne_symboly().join(u'\n'), this);
    symboly->setObjectName(QStringLiteral("zastupne_symboly"));
    symboly->setReadOnly(true);
    symboly->setFixedWidth(130);
    // Until either editor takes focus, the controls act on the template editor.
    aktivni = sablona;

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* radek = new QHBoxLayout;
    for (QWidget* w : {otevrit, ulozit, barva})
        radek->addWidget(w);
    radek->addStretch();
    v->addLayout(radek);
    radek = new QHBoxLayout;
    for (QWidget* w : {tucne, kurziva, podtrzene})
        radek->addWidget(w);
    radek->addWidget(pismo, 1);
    radek->addWidget(velikost);
    v->addLayout(radek);
    radek = new QHBoxLayout;
    radek->addWidget(sablona, 1);
    radek->addWidget(symboly);
    v->addLayout(radek, 3);
    v->addWidget(new QLabel(QStringLiteral("Oddělovač:"), this));
    v->addWidget(oddelovac, 1);

    otevrit_f = new Otevrit_sablonu_f(nastaveni, this);
    nazev_f = new Nazev_sablony_f(nastaveni, [this] { return Sablona(); }, this);

    // The saved name is loaded. When that pair cannot be read, Pripravit_sablonu changes nazev to
    // the default name, and the settings are updated to it, so they name the pair that is shown.
    QString nazev = nastaveni->sablona;
    Nastavit(Pripravit_sablonu(nazev));
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [&nazev](Nastaveni_programu& n) { n.sablona = nazev; });

    for (QTextEdit* e : {sablona, oddelovac}) {
        e->installEventFilter(this);
        // Both editors send this signal as their cursors move; only the active one may change what
        // the controls show.
        connect(e, &QTextEdit::currentCharFormatChanged, this, [this, e](const QTextCharFormat& f) {
            if (e == aktivni)
                Ukazat_format(f);
        });
    }
    connect(pismo, &QFontComboBox::textActivated, this, [this](const QString& p) {
        QTextCharFormat f;
        f.setFontFamilies({p});
        Pouzit(f);
    });
    connect(velikost, &QComboBox::textActivated, this, [this](const QString& v) {
        QTextCharFormat f;
        f.setFontPointSize(v.toDouble());
        Pouzit(f);
    });
    connect(barva, &QPushButton::clicked, this, [this] {
        // When the dialog is cancelled, the colour is invalid and f stays empty, so Pouzit changes
        // nothing but returns focus to the editor.
        const QColor c = QColorDialog::getColor(aktivni->currentCharFormat().foreground().color(), this, QString(),
                                                QColorDialog::DontUseNativeDialog);
        QTextCharFormat f;
        if (c.isValid())
            f.setForeground(c);
        Pouzit(f);
    });
    // clicked passes the new checked state, so one handler both sets and clears bold.
    connect(tucne, &QPushButton::clicked, this, [this](bool z) {
        QTextCharFormat f;
        f.setFontWeight(z ? QFont::Bold : QFont::Normal);
        Pouzit(f);
    });
    connect(kurziva, &QPushButton::clicked, this, [this](bool z) {
        QTextCharFormat f;
        f.setFontItalic(z);
        Pouzit(f);
    });
    connect(podtrzene, &QPushButton::clicked, this, [this](bool z) {
        QTextCharFormat f;
        f.setFontUnderline(z);
        Pouzit(f);
    });
    connect(otevrit, &QPushButton::clicked, this, [this] { Otevrit_dialog(otevrit_f); });
    connect(ulozit, &QPushButton::clicked, this, [this] { Otevrit_dialog(nazev_f); });
    connect(otevrit_f, &Otevrit_sablonu_f::otevrena, this, &Sablona_schranky_f::Nastavit);
}

Sablona_schranky Sablona_schranky_f::Sablona() const
{
    return {Text_dokumentu(sablona->document()), Text_dokumentu(oddelovac->document())};
}

bool Sablona_schranky_f::Prazdna() const { return sablona->document()->isEmpty(); }

void Sablona_schranky_f::Nastavit(const Sablona_schranky& s)
{
    Nastavit_dokument(sablona->document(), s.sablona);
    Nastavit_dokument(oddelovac->document(), s.oddelovac);
}

void Sablona_schranky_f::Pouzit(const QTextCharFormat& f)
{
    aktivni->mergeCurrentCharFormat(f);
    aktivni->setFocus();
}

void Sablona_schranky_f::Ukazat_format(const QTextCharFormat& f)
{
    const QFont p = f.font();
    // A family missing from the combo box leaves it showing the previous font.
    if (pismo->findText(p.family()) >= 0)
        pismo->setCurrentFont(p);
    tucne->setChecked(p.bold());
    kurziva->setChecked(p.italic());
    podtrzene->setChecked(p.underline());
    // The automatic colour is the style's own caption colour.
    QPalette p_barvy;
    // A default QPalette, with no colour set, gives the button the application's usual text
    // colour.
    if (f.foreground().style() != Qt::NoBrush)
        p_barvy.setColor(QPalette::ButtonText, f.foreground().color());
    barva->setPalette(p_barvy);
}

void Sablona_schranky_f::Otevrit_dialog(QDialog* d)
{
    // Modal. Focus goes back to the last active editor afterwards, so typing continues there.
    d->exec();
    aktivni->setFocus();
}

bool Sablona_schranky_f::eventFilter(QObject* o, QEvent* e)
{
    auto* editor = qobject_cast<QTextEdit*>(o);
    if (editor && e->type() == QEvent::FocusIn) {
        // Focus decides which editor the controls act on, and the controls are refreshed to its
        // cursor format at once.
        aktivni = editor;
        Ukazat_format(editor->currentCharFormat());
    }
    if (editor && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Esc belongs to the editor: it does not close the settings dialog.
        if (k->key() == Qt::Key_Escape) {
            // Accepting the ShortcutOverride keeps Esc from being taken as a shortcut and lets it
            // arrive as a key press. Returning true for that key press then stops it from reaching
            // the dialog.
            e->accept();
            return e->type() == QEvent::KeyPress;
        }
        // Only Ctrl alone counts, so Ctrl+Shift+B and the like pass on to the editor. click()
        // toggles the button and emits clicked, so a shortcut acts exactly like pressing the
        // button.
        if (k->modifiers() == Qt::ControlModifier && e->type() == QEvent::KeyPress) {
            const std::pair<int, QPushButton*> styly[] = {{Qt::Key_B, tucne}, {Qt::Key_I, kurziva}, {Qt::Key_U, podtrzene}};
            for (const auto& [klavesa, tlacitko] : styly)
                if (k->key() == klavesa) {
                    tlacitko->click();
                    return true;
                }
            if (k->key() == Qt::Key_O || k->key() == Qt::Key_S) {
                (k->key() == Qt::Key_O ? otevrit : ulozit)->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}
