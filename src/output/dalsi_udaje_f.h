#pragma once
// The dialog "Další údaje": the user's HTML fragment placed on the right of every printed film,
// beside the list of its placeholders. The fragment is read from "další údaje.htm" when the
// dialog is made and written back whenever the dialog closes.

#include <QDialog>

class QPlainTextEdit;

class Dalsi_udaje_f : public QDialog {
    Q_OBJECT
public:
    explicit Dalsi_udaje_f(QWidget* rodic = nullptr);

    QString Text() const;

    void done(int vysledek) override;

private:
    QPlainTextEdit* text;
};
