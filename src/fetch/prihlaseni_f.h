#pragma once
// The login dialog "Přihlášení na ČSFD", shown before a job that reads the user's own ratings
// when no ČSFD password is stored.

#include <QDialog>

class QLineEdit;
class QPushButton;
class Spravce_nastaveni;

class Prihlaseni_f : public QDialog {
    Q_OBJECT
public:
    Prihlaseni_f(Spravce_nastaveni& nastaveni, QWidget* rodic);

    QLineEdit* Login() const { return login; }
    QLineEdit* Heslo() const { return heslo; }
    QPushButton* Nestahovat() const { return tl_nestahovat; }
    QPushButton* Storno() const { return tl_storno; }
    QPushButton* Ulozit() const { return tl_ulozit; }

signals:
    // "Uložit": the login data are to be kept in the settings at exit.
    void ulozeno();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Zmena_udaju();
    void Prevzit();

    Spravce_nastaveni& nastaveni;
    QLineEdit* login;
    QLineEdit* heslo;
    QPushButton* tl_nestahovat;
    QPushButton* tl_storno;
    QPushButton* tl_ulozit;
};
