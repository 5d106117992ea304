#pragma once
// kinotrax-cli pridat and aktualizovat: the program's download job on a list, then saved.

#include <QStringList>
#include <QTextStream>

int Pridat_z_adres(const QString& cesta, const QStringList& adresy, QTextStream& out, QTextStream& err);
int Aktualizovat_vse(const QString& cesta, QTextStream& out, QTextStream& err);
