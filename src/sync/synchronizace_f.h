#pragma once
// The dialog "Synchronizace": shown while a synchronisation runs, with a running bar and no
// buttons. It asks for the check 100 ms after it shows; Escape closes it, which does not stop the
// jobs.

#include <QDialog>
#include <QTimer>

class Synchronizace_f : public QDialog {
    Q_OBJECT
public:
    explicit Synchronizace_f(QWidget* rodic);

    // The synchronisation ended: "Synchronizace dokončena." when it went well, then the dialog
    // closes.
    void Konec_synchronizace(bool v_poradku);

    QTimer casovac_spusteni;  // 100 ms after the dialog shows

signals:
    // Time to start the check.
    void spustit();

protected:
    void showEvent(QShowEvent* e) override;
};
