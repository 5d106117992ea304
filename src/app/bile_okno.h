#pragma once
// The white windows of the shell ("Nová verze", "O programu", "Průvodce"): white background and
// black text whatever the visual style, centred on the main window.

#include <QWidget>

inline void Bile_okno(QWidget* okno)
{
    QPalette p = okno->palette();
    p.setColor(QPalette::Window, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(role, Qt::black);
    p.setColor(QPalette::Link, QColor(0, 0, 0xCC));
    okno->setPalette(p);
    okno->setAutoFillBackground(true);
}

inline void Vystredit_na(QWidget* okno, const QWidget* hlavni)
{
    if (hlavni)
        okno->move(hlavni->frameGeometry().center() - okno->rect().center());
}
