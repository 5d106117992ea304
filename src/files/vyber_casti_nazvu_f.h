#pragma once
// The dialog "Výběr části názvu": the names of a film's files lying side by side and the part
// they share, which the base name will replace. What is selected in the text box when the dialog
// is accepted is the part (the whole proposal at first, nothing once the user clicked it away);
// "Přeskočit" leaves the file, "Přerušit" ends the run after this film.

#include "files/prejmenovani.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class Vyber_casti_nazvu_f : public QDialog {
    Q_OBJECT
public:
    explicit Vyber_casti_nazvu_f(QWidget* rodic);

    // Shows the dialog modally and gives the user's answer.
    Volba_casti Vybrat(const QStringList& nazvy, const QString& spolecna);

    QListWidget* Nazvy() const { return nazvy; }
    QLineEdit* Cast() const { return cast; }
    QPushButton* Ok() const { return ok; }
    QPushButton* Preskocit() const { return preskocit; }
    QPushButton* Prerusit() const { return prerusit; }

protected:
    // Escape and the close box accept, as "OK" does.
    void reject() override { accept(); }

private:
    QListWidget* nazvy;
    QLineEdit* cast;
    QPushButton* ok;
    QPushButton* preskocit;
    QPushButton* prerusit;
};
