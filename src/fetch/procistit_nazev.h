#pragma once

#include <QString>

// A file or folder name turned into a search name: release tags ("1080p", "BluRay", "x264", …)
// removed ignoring case, dots turned into spaces, double spaces folded once, trimmed.
// "Film.2010.1080p.BluRay.x264" -> "Film 2010".
QString Procistit_nazev(const QString& nazev);
