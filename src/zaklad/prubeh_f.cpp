/*
 * A fixed-size progress dialog with a busy bar and no close box; it ignores the user's close
 * attempts and keys, and only Zavrit_prubeh closes it by setting the flag around its one close
 * call.
 */
#include "zaklad/prubeh_f.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Prubeh_f::Prubeh_f(const QString& nazev_okna, const QString& text, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(nazev_okna);
    Text_a_pruh(this, text);
    setFixedSize(260, 70);
}

// Only the program closes it; the user cannot.
void Prubeh_f::closeEvent(QCloseEvent* e)
{
    if (zavrit_povoleno)
        e->accept();
    else
        e->ignore();
}

// Ignoring every key also blocks Escape, which QDialog would otherwise turn into reject and hide
// the window.
void Prubeh_f::keyPressEvent(QKeyEvent* e) { e->ignore(); }

void Zavrit_prubeh(Prubeh_f* okno)
{
    okno->zavrit_povoleno = true;
    okno->close();
    okno->zavrit_povoleno = false;
}

QLabel* Text_a_pruh(QWidget* okno, const QString& text)
{
    auto* vrstva = new QVBoxLayout(okno);
    auto* popis = new QLabel(text, okno);
    vrstva->addWidget(popis);
    auto* pruh = new QProgressBar(okno);
    pruh->setRange(0, 0);  // running without a known end
    pruh->setTextVisible(false);
    vrstva->addWidget(pruh);
    return popis;
}
