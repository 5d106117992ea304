#pragma once
// The actor side bar: the current film's actors one per row with their photos, the names that
// match the actor filter in red, and the buttons "ČSFD" and "&Kde hraje" under it.

#include "browse/detail_pravidla.h"

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QUrl;
class QVBoxLayout;
class Tlacitko_stranky;

class Herci_f : public QWidget {
    Q_OBJECT
public:
    explicit Herci_f(QWidget* rodic = nullptr);

    // Fills the bar from column 15; an empty cell empties it and disables the bar and its buttons.
    void Nastavit_herce(const QString& bunka_hercu);
    void Vyprazdnit();

    // The actor filter box's current conditions; matching names turn red (nullptr = none).
    void Nastavit_filtr_hercu(const Pripraveny_filtr* filtr);
    void Nastavit_text_filtru_hercu(const QString& text);

    // The filter box sits between the label and the list.
    void Vlozit_filtr_hercu(QWidget* box);
    // "Hrají:" is shown only while the grid is enabled.
    void Zobrazit_popisek(bool zobrazit);

    // The photo file of a creator number (any extension) in the data folder, empty when none.
    static QString Fotka_tvurce(const QString& cislo);

    int Pocet_hercu() const;
    QString Jmeno(int radek) const;
    QString Klic(int radek) const;
    QString Fotka(int radek) const;
    bool Zvyrazneny(int radek) const;
    int Velikost_pisma(int radek) const;
    int Vyska_radku(int radek) const;
    int Aktualni_radek() const;
    void Nastavit_aktualni_radek(int radek);

    QListWidget* Seznam_hercu() const { return seznam; }

    // Opens an address; replaceable so tests never start a browser.
    std::function<void(const QUrl&)> otevrit_adresu;

signals:
    // "&Kde hraje": the actor's name for the actor filter box.
    void kdeHraje(const QString& jmeno);
    // The actor's page was opened by its button: the grid takes the focus back.
    void vratitFokus();

public slots:
    void Otevrit_stranku_herce();
    void Kde_hraje();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* popisek;
    QVBoxLayout* rozlozeni;
    QListWidget* seznam;
    Tlacitko_stranky* tlacitko_csfd;
    QPushButton* tlacitko_kde_hraje;
    std::vector<Textovy_vzor> vzory;
    bool filtr_prazdny = true;

    void Prebarvit();
};
