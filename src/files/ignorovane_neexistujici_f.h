#pragma once
// The dialog "Ignorované neexistující": the missing files the file check passes silently. A path
// removed here is treated by the next check again; its film keeps the entry.

#include <QDialog>

class Seznam;
class QListWidget;
class Oznacovani_radku;

class Ignorovane_neexistujici_f : public QDialog {
    Q_OBJECT
public:
    explicit Ignorovane_neexistujici_f(Seznam& seznam, QWidget* rodic = nullptr);

    void Zobrazit();
    QListWidget* Seznam_cest() const { return cesty; }

signals:
    void seznamZmenen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int vysledek) override;

private:
    void Naplnit();
    void Odebrat();
    void Odebrat_vse();

    Seznam& seznam;
    QListWidget* cesty;
    Oznacovani_radku* oznaceni;
};
