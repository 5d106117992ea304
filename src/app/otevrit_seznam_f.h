#pragma once
// The dialog "Otevřít seznam": the recent lists to choose from.

#include <QDialog>

class QTableWidget;

class Otevrit_seznam_f : public QDialog {
    Q_OBJECT
public:
    enum class Volba { nic, otevrit, zvolit_jiny, soubory };

    explicit Otevrit_seznam_f(QWidget* rodic);

    // Shows the dialog for the recent lists (`seznamy`: each path followed by "|") and returns
    // what the user chose: `otevrit` with the path in `vybrana_cesta`, `zvolit_jiny`, or
    // `soubory` with pasted or dropped files in `soubory_k_pridani`.
    Volba Zobrazit(const QString& seznamy);

    QString vybrana_cesta;
    QStringList soubory_k_pridani;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Prijmout_soubory(const QStringList& soubory);
    QTableWidget* seznamy_tabulka;
    Volba volba = Volba::nic;
};
