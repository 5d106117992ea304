#pragma once
// A small progress window without a close button: one label and a running bar.

#include <QDialog>

class QLabel;

class Prubeh_f : public QDialog {
    Q_OBJECT
public:
    Prubeh_f(const QString& nazev_okna, const QString& text, QWidget* rodic);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool zavrit_povoleno = false;
    friend void Zavrit_prubeh(Prubeh_f* okno);
};

void Zavrit_prubeh(Prubeh_f* okno);

// Lays out a progress window: the text above a running bar. Gives the text's label.
QLabel* Text_a_pruh(QWidget* okno, const QString& text);
