/*
 * Turns the login answer into the error text, giving the attempts left in Czech number agreement.
 */
#include "sync/prihlaseni.h"

QString Zbyva_pokusu(int pocet)
{
    // 2 to 4 give "Zbývají 3 pokusy", 1 gives "Zbývá 1 pokus", and 0 or 5 and up give "Zbývá 5
    // pokusů".
    const bool par = pocet >= 2 && pocet <= 4;
    const QString sloveso = par ? QStringLiteral("ají") : QStringLiteral("á");
    const QString podstatne = par ? QStringLiteral("y") : pocet == 1 ? QString() : QStringLiteral("ů");
    return QStringLiteral("Zbýv") + sloveso + u' ' + QString::number(pocet) + QStringLiteral(" pokus") + podstatne;
}

QString Chyba_prihlaseni(const QByteArray& odpoved)
{
    if (odpoved == "-")
        return QStringLiteral("Všechny pokusy o přihlášení byly vyčerpány.\rVynulování proběhne o půlnoci.");
    if (odpoved.size() == 1 && odpoved.at(0) >= '0' && odpoved.at(0) <= '9')
        return QStringLiteral("Neexistující účet či špatné heslo. ") + Zbyva_pokusu(odpoved.at(0) - '0') + u'.';
    return {};
}
