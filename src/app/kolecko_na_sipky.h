#pragma once
// With the setting `rolovat` on, every mouse-wheel notch anywhere in the program becomes one
// Down (towards the user) or Up (away) key press for the focused control, so the wheel moves the
// current film instead of scrolling the view.

#include <QObject>

struct Nastaveni_programu;

class Kolecko_na_sipky : public QObject {
public:
    explicit Kolecko_na_sipky(const Nastaveni_programu& nastaveni, QObject* rodic = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    const Nastaveni_programu& nastaveni;
    int zbytek = 0;  // a turn short of a notch (touchpads), added to the next
};
