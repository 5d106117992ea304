#pragma once
// The ČSFD account side of the fake server as the tests see it: a rating page with both forms and
// the forms posted so far.

#include "support/falesny_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

inline const QString heslo_uctu_csfd = QStringLiteral("tajné heslo");

// A rating page as the upload reads it: the add form's token, a star link per value, the remove
// form's token. It serves as the film page too, for the logged-in variant after its longer head.
inline QString Stranka_hodnoceni()
{
    QString s = QString(12000, u' ') + QStringLiteral("<h1>Film</h1>")
              + QStringLiteral("<form id=\"frm-starRating-addRating-form\"><input type=\"hidden\" name=\"_token_\" value=\"pridat\"></form>");
    for (int v = 0; v <= 100; v += 20)
        s += QStringLiteral("<a data-rating=\"%1\" class=\"star-rating-star\" title=\"hodnocení\" "
                            "href=\"?starRating-addRating-form=h%1\">*</a>").arg(v);
    return s + QStringLiteral("<form id=\"frm-starRating-removeRating-form\"><input type=\"hidden\" name=\"_token_\" value=\"smazat\"></form>");
}

// The forms posted: the path with its query and the fields.
inline QList<std::pair<QString, QJsonObject>> Formulare_csfd(Falesny_server& server)
{
    QList<std::pair<QString, QJsonObject>> f;
    for (const QJsonValue& v : QJsonDocument::fromJson(server.Ovladani("/_ovladani/csfd/formulare")).array())
        f.append({v[0].toString(), v[1].toObject()});
    return f;
}
