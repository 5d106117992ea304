#pragma once
// The window "Zálohy": backups of all lists, restored or deleted.

#include "list/zalohy.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class Zalohy_f : public QDialog {
    Q_OBJECT
public:
    explicit Zalohy_f(QWidget* rodic);

    // Shows the window with `aktualni_cesta` as the open list. When the user restores a backup it
    // returns true and `obnovit` holds it.
    bool Zobrazit(const QString& aktualni_cesta);
    Zaloha obnovit;

    // Rebuilds both lists from the folder.
    void Nacteni_zaloh();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Filtrovat();
    void Smazat();
    void Smazat_zalohu(int radek, bool automaticky);
    void Smazat_zalohy(int radek);
    void Obnovit_vybranou(int radek_zalohy);

    QListWidget* seznamy;
    QListWidget* zalohy;
    QPushButton* tl_smazat;
    QPushButton* tl_obnovit;
    QVector<Zaloha> vsechny;
    QString aktualni;
    bool seznamy_naposledy = false;  // the lists had the focus last
};
