/*
 * Appends JSON text to one byte buffer. The flag prvni records whether the open object or array is
 * still empty, so Oddelit writes a comma only before the second and later items. The writer does
 * not track nesting, so callers must open and close in matching order.
 */
#include "sync/json_v_poradi.h"

void Json_v_poradi::Oddelit()
{
    if (!prvni)
        data += ',';
    prvni = false;
}

void Json_v_poradi::Retezec(const QString& s)
{
    data += '"';
    const QByteArray utf8 = s.toUtf8();
    // Works on UTF-8 bytes; the bytes of multibyte characters are 0x80 and above and pass through
    // unchanged.
    for (char c : utf8) {
        switch (c) {
        case '"': data += "\\\""; break;
        case '\\': data += "\\\\"; break;
        case '\n': data += "\\n"; break;
        case '\r': data += "\\r"; break;
        case '\t': data += "\\t"; break;
        case '\b': data += "\\b"; break;
        case '\f': data += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                data += "\\u00";
                data += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            } else {
                data += c;
            }
        }
    }
    data += '"';
}

void Json_v_poradi::Zacatek_objektu()
{
    Oddelit();
    data += '{';
    prvni = true;
}

void Json_v_poradi::Konec_objektu()
{
    data += '}';
    // After a close, the next item at the outer level needs a comma.
    prvni = false;
}

void Json_v_poradi::Zacatek_pole(const QString& klic)
{
    Oddelit();
    Retezec(klic);
    data += ":[";
    prvni = true;
}

void Json_v_poradi::Konec_pole()
{
    data += ']';
    prvni = false;
}

void Json_v_poradi::Text(const QString& klic, const QString& hodnota)
{
    Oddelit();
    Retezec(klic);
    data += ':';
    Retezec(hodnota);
}
