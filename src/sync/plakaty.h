#pragma once
// Posters exchanged with the web application. A name that comes from the server becomes a plain
// file name in the data folder's "obrázky" folder, and only a picture of a sane size is taken
// or sent.

#include <QByteArray>
#include <QString>

// Larger posters are neither sent nor stored.
inline constexpr qint64 nejvetsi_plakat = qint64(20) << 20;

// A downloaded poster's file name: the film's number (digits only) + "." + the picture type of
// the answer's content type ("image/jpeg" gives "jpg"). Empty when the number is not made of
// digits or the type is not a picture type the program shows.
QString Nazev_stazeneho_plakatu(const QString& cislo, const QByteArray& typ_obsahu);

// Whether `data` is a picture no larger than the limit.
bool Je_plakat(const QByteArray& data);

// The path of a poster to send: column 20 must be a plain file name of a picture no larger than
// the limit in the "obrázky" folder. Empty otherwise.
QString Plakat_k_odeslani(const QString& bunka);

// Stores a downloaded poster under `nazev` in the "obrázky" folder, replacing an older one.
bool Ulozit_plakat(const QString& nazev, const QByteArray& data);
