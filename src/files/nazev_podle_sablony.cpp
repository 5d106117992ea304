/*
 * Turns film titles and MediaInfo values into file-name text. Zakladni_nazev cleans a title.
 * Pripona_nazvu fills the suffix template by replacing each placeholder with values from the film
 * row, the audio streams and the path, then passes the result to Uklidit_udaje. Spolecna_cast
 * looks for the piece that sibling names share. Lze_pouzit_v_nazvu, Platny_nazev_souboru and
 * Chyba_vyrazu check the dialog's inputs and finished names; nothing here touches the disk.
 */
#include "files/nazev_podle_sablony.h"

#include "files/technicke_hodnoty.h"

#include <algorithm>

const QString zakazane_znaky_nazvu = QStringLiteral("\"*/:<>?\\|");

bool Lze_pouzit_v_nazvu(const QString& text)
{
    // A NUL character counts as forbidden too, so a text holding one is refused even though the
    // list does not name it.
    return std::none_of(text.begin(), text.end(),
                        [](QChar z) { return z.isNull() || zakazane_znaky_nazvu.contains(z); });
}

bool Platny_nazev_souboru(const QString& nazev)
{
    return !nazev.isEmpty() && nazev != u"." && nazev != u".." && !nazev.contains(u'/') &&
           !nazev.contains(QChar(u'\0'));
}

std::optional<QString> Chyba_vyrazu(const QString& vyraz)
{
    const QRegularExpression v(vyraz);
    if (v.isValid())
        return std::nullopt;
    // The offset from QRegularExpression counts from 0. One is added so the message counts from 1:
    // an error at offset 4 is reported as character 5.
    return QStringLiteral("Regulární výraz \"%1\" nelze použít: %2 (znak %3).")
        .arg(vyraz, v.errorString())
        .arg(v.patternErrorOffset() + 1);
}

QString Zakladni_nazev(const QString& nazev, const Volby_prejmenovani& volby)
{
    QString t = nazev;
    t.remove(u'"').remove(u'*');
    t.replace(u'/', volby.nahradit_lomitko);
    // ": " goes before the single colon, so "Film: Dva" with the default " - " becomes "Film -
    // Dva"; the other order would leave two blanks after the dash.
    t.replace(QStringLiteral(": "), volby.nahradit_dvojtecku);
    t.replace(u':', volby.nahradit_dvojtecku);
    t.remove(u'<').remove(u'>').remove(u'?');
    t.replace(u'\\', volby.nahradit_lomitko);
    t.remove(u'|');
    return t;
}

QString Zakladni_nazev_filmu(const Udaje_filmu& film, const Volby_prejmenovani& volby)
{
    return Zakladni_nazev(volby.podle_nazvu == 0 ? film.nazev : film.originalni_nazev, volby);
}

namespace {

const QString oddelovace_udaju = QStringLiteral(" ,.-_");

// Only the first occurrence is replaced, so a placeholder written twice in the template is filled
// once and the second copy stays as typed.
void Nahradit_prvni(QString& text, const QString& co, const QString& cim,
                    Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    const qsizetype i = text.indexOf(co, 0, cs);
    if (i >= 0)
        text.replace(i, co.size(), cim);
}

// "Channel(s)" as "5.1" or "2.0": its first digit counts the channels, six and more are one LFE.
QString Kanaly(const QString& kanaly)
{
    // The first digit anywhere in the text is taken, e.g. "6 channels" gives 6; a text with no
    // digit gives 0.
    const auto cislice = std::find_if(kanaly.begin(), kanaly.end(), [](QChar z) { return z.isDigit(); });
    return Rozlozeni_kanalu(cislice == kanaly.end() ? 0 : cislice->digitValue());
}

QString Format_stopy(const Zvukova_stopa& s)
{
    // A DTS stream whose profile starts with "MA" gets one fixed name. Other formats are
    // shortened: "AC-3" becomes "DD" (also inside "E-AC-3", giving "E-DD"), and " Audio" is
    // dropped, so "MPEG Audio" becomes "MPEG".
    if (s.format == u"DTS" && s.profil.startsWith(u"MA"))
        return QStringLiteral("DTS-HDMA");
    QString f = s.format;
    f.replace(QStringLiteral("AC-3"), QStringLiteral("DD"));
    f.remove(QStringLiteral(" Audio"));
    return f;
}

QString Jazyk_stopy(const Zvukova_stopa& s)
{
    // A stream tagged "cs" is upper-cased to "CS" and then shown as "CZ".
    return s.jazyk.toUpper().replace(QStringLiteral("CS"), QStringLiteral("CZ"));
}

QString Audio_format(const QList<Zvukova_stopa>& zvuk)
{
    QStringList formaty;
    for (const Zvukova_stopa& s : zvuk)
        formaty << Format_stopy(s);
    return Prednostni_format(formaty);
}

QString Ponechane(const QString& cesta, const Volby_prejmenovani& volby)
{
    QStringList shody;
    // Empty matches are skipped; an expression that can match nothing would otherwise add an empty
    // piece at every position, and the join would be a run of separators.
    for (const QRegularExpressionMatch& m : volby.ponechat.globalMatch(cesta))
        if (m.capturedLength() > 0)
            shody << m.captured();
    return shody.join(volby.oddelovac);
}

}  // namespace

QString Uklidit_udaje(QString t)
{
    // Each separator is handled in turn: a doubled one becomes single, and one right after "(" or
    // right before ")" is dropped. For example, "DD  (,2010)" becomes "DD (2010)".
    for (const QChar o : oddelovace_udaju) {
        t.replace(QString(2, o), QString(o));
        t.replace(QString(u'(') + o, QStringLiteral("("));
        t.replace(QString(o) + u')', QStringLiteral(")"));
    }
    // Brackets emptied by missing values are removed only after the separators inside them are
    // gone: "( )" becomes "()" in the blank's pass and is then removed here.
    t.remove(QStringLiteral("()"));
    while (!t.isEmpty() && oddelovace_udaju.contains(t.back()))
        t.chop(1);
    return t;
}

QString Pripona_nazvu(const Udaje_filmu& film, const Udaje_media& media, const QString& cesta,
                      const Volby_prejmenovani& volby)
{
    const QString& sablona = volby.udaje;
    if (sablona.isEmpty())
        return {};
    QString t = sablona;
    // Width and height count only where the template asks for them.
    const bool hd = sablona.contains(QStringLiteral("%HD"), Qt::CaseInsensitive);
    const int sirka = hd || sablona.contains(QStringLiteral("%sirka")) ? media.sirka : 0;
    const int vyska = hd || sablona.contains(QStringLiteral("%vyska")) ? media.vyska : 0;

    // %druhy_nazev takes the title not chosen for the base name, cleaned the same way.
    Nahradit_prvni(t, QStringLiteral("%druhy_nazev"),
                   Zakladni_nazev(volby.podle_nazvu == 0 ? film.originalni_nazev : film.nazev, volby));
    // Without an audio stream the audio placeholders stay as they are.
    if (!media.zvuk.isEmpty()) {
        QStringList jazyky_kanaly_formaty, jazyky_kanaly, jazyky, cz_sk;
        for (const Zvukova_stopa& s : media.zvuk) {
            const QString jazyk = Jazyk_stopy(s);
            jazyky_kanaly_formaty << jazyk + Kanaly(s.kanaly) + Format_stopy(s);
            jazyky_kanaly << jazyk + Kanaly(s.kanaly);
            if (!jazyky.contains(jazyk))
                jazyky << jazyk;
            // Only CZ and SK go to %CZ_SK, each once; the sort puts "CZ" before "SK" whatever the
            // stream order.
            if ((jazyk == u"CZ" || jazyk == u"SK") && !cz_sk.contains(jazyk))
                cz_sk << jazyk;
        }
        cz_sk.sort();
        Nahradit_prvni(t, QStringLiteral("%audio_format"), Audio_format(media.zvuk));
        // %audio_kanaly takes only the first stream's channels.
        Nahradit_prvni(t, QStringLiteral("%audio_kanaly"), Kanaly(media.zvuk.first().kanaly));
        // The longer placeholders go first because "%jazyky" is the start of "%jazyky_kanaly", and
        // both are the start of "%jazyky_kanaly_formaty"; replacing "%jazyky" first would break
        // the longer ones.
        Nahradit_prvni(t, QStringLiteral("%jazyky_kanaly_formaty"), jazyky_kanaly_formaty.join(u' '));
        Nahradit_prvni(t, QStringLiteral("%jazyky_kanaly"), jazyky_kanaly.join(u' '));
        Nahradit_prvni(t, QStringLiteral("%jazyky"), jazyky.join(u' '));
        Nahradit_prvni(t, QStringLiteral("%CZ_SK"), cz_sk.join(u' '), Qt::CaseInsensitive);
    }
    Nahradit_prvni(t, QStringLiteral("%HD"), Oznaceni_HD(sirka, vyska), Qt::CaseInsensitive);
    Nahradit_prvni(t, QStringLiteral("%sirka"), QString::number(sirka));
    Nahradit_prvni(t, QStringLiteral("%vyska"), QString::number(vyska));
    Nahradit_prvni(t, QStringLiteral("%zanr"), film.zanr);
    Nahradit_prvni(t, QStringLiteral("%rok"), film.rok);
    Nahradit_prvni(t, QStringLiteral("%delka"), film.delka);
    // The ratings get a per cent sign, so "85" shows as "85%".
    Nahradit_prvni(t, QStringLiteral("%CSFD"), film.csfd + u'%');
    Nahradit_prvni(t, QStringLiteral("%IMDB"), film.imdb + u'%');
    Nahradit_prvni(t, QStringLiteral("%ponechane"), Ponechane(cesta, volby));

    t = Uklidit_udaje(t);
    return t.isEmpty() ? QString() : u' ' + t;
}

bool Ma_jednoznakovy_nazev(const QStringList& nazvy)
{
    return std::any_of(nazvy.begin(), nazvy.end(), [](const QString& n) { return n.size() == 1; });
}

QString Spolecna_cast(const QStringList& nazvy)
{
    if (nazvy.isEmpty() || Ma_jednoznakovy_nazev(nazvy))
        return {};
    const QString& prvni = nazvy.first();
    const auto ve_vsech = [&nazvy](QStringView cast) {
        return std::all_of(nazvy.begin() + 1, nazvy.end(), [cast](const QString& n) { return n.contains(cast); });
    };
    // Lengths run from one short of the first name down to 2, and positions for each length run
    // from the left, so the first hit is the longest and leftmost. "Film.cz.avi" and "Film.en.avi"
    // give "Film." (length 5) before ".avi" (length 4). With a single name every piece matches, so
    // ["Film"] gives "Fil".
    for (qsizetype delka = prvni.size() - 1; delka >= 2; --delka)
        for (qsizetype od = 0; od + delka <= prvni.size(); ++od)
            if (ve_vsech(QStringView(prvni).mid(od, delka)))
                return prvni.mid(od, delka).trimmed();
    // Reached when no piece of two or more characters is shared, or when the first name has only
    // two characters.
    return prvni.left(1).trimmed();
}
