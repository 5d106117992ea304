#pragma once
// Driving windows in tests.

#include <QWidget>

#include <functional>

class Hlavni_okno;

// Runs `akce` on the next modal dialog that appears.
void Na_dialog(std::function<void(QWidget*)> akce);

// The main window has gone through every stage of opening its list and is enabled.
bool Seznam_otevren(const Hlavni_okno& okno);
// Waits until it has.
void Pockat_na_otevreni(Hlavni_okno& okno);
// Shows the main window, lets it start as the program does and waits until its list is open.
void Zobrazit_a_otevrit(Hlavni_okno& okno);
