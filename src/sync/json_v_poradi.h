#pragma once
// JSON written with its keys in the order given. The web application's documents name their keys
// in a fixed order, which QJsonObject (keys sorted) does not keep.

#include <QByteArray>
#include <QString>

class Json_v_poradi {
public:
    void Zacatek_objektu();
    void Konec_objektu();
    void Zacatek_pole(const QString& klic);  // "klic": [
    void Konec_pole();
    void Text(const QString& klic, const QString& hodnota);

    const QByteArray& Data() const { return data; }

private:
    void Oddelit();
    void Retezec(const QString& s);

    QByteArray data;
    bool prvni = true;  // nothing yet in the open object or array
};
