#pragma once
// Technical values as file names and the printed page write them: the HD mark, the layout of a
// channel count and the one audio format that stands for several.

#include <QString>
#include <QStringList>

// "1080p" for a width of 1920, "720p" for 1280; otherwise by a height of 1080 or 720; else "".
QString Oznaceni_HD(int sirka, int vyska);
// Fewer than six channels n as "n.0", six and more as "(n − 1).1" (one of them is the LFE).
QString Rozlozeni_kanalu(int kanalu);
// Of the streams' formats: "DTS-HDMA" if present, else "TrueHD", else "DTS", else the first one.
QString Prednostni_format(const QStringList& formaty);
