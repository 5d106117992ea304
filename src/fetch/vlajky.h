#pragma once
// The countries that ČSFD names in the titles of its flag pictures, and the program's own flag
// pictures ("vlajecka_" + the two-letter code, compiled into the resources of the windows).

#include <QString>

// The code of a country as ČSFD writes it ("USA" → "US", "Západní Německo" → "DE"); "" when the
// text is not a known country.
QString Kod_vlajky(const QString& zeme);

// The resource path of a code's flag picture; the picture may be missing (codes the flag set
// has no picture for), then the country's text is shown instead.
QString Zdroj_vlajky(const QString& kod);
