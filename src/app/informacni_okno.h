#pragma once
// What the shell's information windows ("Nová verze", "O programu", "Průvodce") share: they open
// centred on the main window and carry large headings. Their colours are the visual style's, as
// every window's are.

#include <QLabel>
#include <QWidget>

inline void Vystredit_na(QWidget* okno, const QWidget* hlavni)
{
    if (hlavni)
        okno->move(hlavni->frameGeometry().center() - okno->rect().center());
}

// A heading in large type; `tucne` with bold letters.
inline QLabel* Nadpis(const QString& text, double nasobek, bool tucne, QWidget* rodic)
{
    auto* l = new QLabel(text, rodic);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * nasobek);
    f.setBold(tucne);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
