#pragma once
// A button of a web page (a film's or an actor's): a left click opens the page, a right click
// copies its address.

#include <QPushButton>

class Tlacitko_stranky : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void pravyKlik();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
