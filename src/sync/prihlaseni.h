#pragma once
// The answer of "/external-login": "-" when no attempt is left, one digit (the attempts left)
// for a wrong account or password, anything else when logged in.

#include <QByteArray>
#include <QString>

// The error box's text of a refused login; empty when the answer means logged in.
QString Chyba_prihlaseni(const QByteArray& odpoved);

// "Zbývají 3 pokusy", "Zbývá 1 pokus", "Zbývá 5 pokusů": Czech number agreement.
QString Zbyva_pokusu(int pocet);
