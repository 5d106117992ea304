#pragma once
// Driving windows in tests.

#include <QWidget>

#include <functional>

class Hlavni_okno;

// The child of `dialog` named `nazev`; the test stops when there is none.
template <typename T>
T* Prvek(QWidget* dialog, const char* nazev)
{
    T* w = dialog->findChild<T*>(QString::fromLatin1(nazev));
    if (!w)
        qFatal("chybí prvek %s", nazev);
    return w;
}

// Runs `akce` on the next modal dialog that appears.
void Na_dialog(std::function<void(QWidget*)> akce);

// The main window has gone through every stage of opening its list and is enabled.
bool Seznam_otevren(const Hlavni_okno& okno);
// Waits until it has.
void Pockat_na_otevreni(Hlavni_okno& okno);
// Shows the main window, lets it start as the program does and waits until its list is open.
void Zobrazit_a_otevrit(Hlavni_okno& okno);
