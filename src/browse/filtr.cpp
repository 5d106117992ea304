#include "browse/filtr.h"

#include "nastaveni/nastaveni_programu.h"
#include "zaklad/hodiny.h"

#include <climits>
#include <string_view>

int Aktualni_rok() { return Ted().date().year(); }

Podminky_filtru Podminky_z_nastaveni(const Nastaveni_programu& n)
{
    auto rezim = [](bool pouze, bool vsechny) {
        // While "Pouze vybrané" is checked, "Všechny vybrané" is disabled.
        return pouze ? Rezim_vyberu::pouze : vsechny ? Rezim_vyberu::vsechny : Rezim_vyberu::jeden;
    };
    Podminky_filtru p;
    p.zdroj_hodnoceni = n.hodnoceni == +Sloupec::imdbRating ? Sloupec::imdbRating : Sloupec::csfdRating;
    p.obe_hodnoceni = n.obe_hodnoceni;
    p.zhlednuto_s_datem = n.zhlednuto_s_datem;
    p.zanry_rezim = rezim(n.pouze_vybrane_zanry, n.vsechny_vybrane_zanry);
    p.zeme_rezim = rezim(n.pouze_vybrane_zeme, n.vsechny_vybrane_zeme);
    p.stari_dni = n.stari_do;
    return p;
}

namespace {

// Upper-casing one character at a time keeps one character one character, so "?" means the same
// in the typed text and in the cell; Czech has no locale-specific case rules.
void Velkymi_pismeny(QStringView text, std::u32string& cil)
{
    const qsizetype n = text.size();
    cil.resize(size_t(n));
    const char16_t* z = text.utf16();
    size_t d = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
        if (c < 0x80) {
            cil[d++] = (c >= u'a' && c <= u'z') ? char32_t(c - (u'a' - u'A')) : char32_t(c);
            continue;
        }
        char32_t u = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(z[i + 1]))
            u = QChar::surrogateToUcs4(c, z[++i]);
        cil[d++] = QChar::toUpper(u);
    }
    cil.resize(d);
}

// One buffer per thread for the upper-cased cell, so matching allocates nothing per film.
std::u32string& Buffer_bunky()
{
    thread_local std::u32string buffer;
    return buffer;
}

bool Cifry(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return !s.isEmpty();
}

// Trimming inline: most cells have nothing to trim, and the filter trims every cell it tests.
QStringView Orezany(QStringView s)
{
    qsizetype zacatek = 0, konec = s.size();
    while (zacatek < konec && s[zacatek].isSpace())
        ++zacatek;
    while (konec > zacatek && s[konec - 1].isSpace())
        --konec;
    return s.sliced(zacatek, konec - zacatek);
}

// The integer cell rule; a cell of plain digits, the usual case, is read here directly.
std::optional<int> Cislo_bunky(const QString& bunka)
{
    const qsizetype n = bunka.size();
    if (n == 0 || n > 9)
        return Cele_cislo_bunky(bunka);
    int hodnota = 0;
    for (QChar c : bunka) {
        if (c < u'0' || c > u'9')
            return Cele_cislo_bunky(bunka);
        hodnota = hodnota * 10 + (c.unicode() - u'0');
    }
    return hodnota;
}

// Od <= value <= Do; a cell that is not a number fails. Empty cells are decided by the callers.
bool V_rozsahu(const QString& bunka, int od, int do_)
{
    const auto hodnota = Cislo_bunky(bunka);
    return hodnota && od <= *hodnota && *hodnota <= do_;
}

bool Prazdna(const QString& bunka) { return Orezany(bunka).isEmpty(); }

// A rating or own rating: within the bounds or not rated.
bool Hodnoceni_projde(const QString& bunka, int od, int do_) { return Prazdna(bunka) || V_rozsahu(bunka, od, do_); }

// The cell lists the name (names are separated by ",", blanks around them do not count).
bool Obsahuje_polozku(QStringView bunka, QStringView nazev)
{
    for (QStringView polozka : bunka.tokenize(u','))
        if (Orezany(polozka) == nazev)
            return true;
    return false;
}

bool Vybrana(QStringView nazev, const QStringList& vybrane)
{
    for (const QString& v : vybrane)
        if (v == nazev)
            return true;
    return false;
}

// Values tested are the stored texts trimmed of blanks at both ends.
QStringView Bunka(const Radek_filmu& film, Sloupec s) { return Orezany(film[s]); }

// Genres and countries. Names are whole items of the cell, compared with their case as written.
bool Vyber_projde(const Radek_filmu& film, Sloupec sloupec, const QStringList& vybrane, Rezim_vyberu rezim)
{
    if (vybrane.isEmpty())
        return true;
    const QStringView bunka = Bunka(film, sloupec);
    if (rezim == Rezim_vyberu::jeden) {
        for (const QString& v : vybrane)
            if (Obsahuje_polozku(bunka, v))
                return true;
        return false;
    }
    for (const QString& v : vybrane)
        if (!Obsahuje_polozku(bunka, v))
            return false;
    if (rezim == Rezim_vyberu::pouze)
        for (QStringView polozka : bunka.tokenize(u',')) {
            polozka = Orezany(polozka);
            if (!polozka.isEmpty() && !Vybrana(polozka, vybrane))
                return false;
        }
    return true;
}

std::vector<Textovy_vzor> Vzory_oddelene_carkou(const QString& text)
{
    std::vector<Textovy_vzor> vzory;
    for (QStringView kus : QStringView(text).tokenize(u',')) {
        kus = kus.trimmed();
        if (!kus.isEmpty())
            vzory.emplace_back(kus);
    }
    return vzory;
}

QStringList Nazvy(const QStringList& vybrane)
{
    QStringList nazvy;
    for (const QString& v : vybrane)
        if (const QString t = v.trimmed(); !t.isEmpty())
            nazvy << t;
    return nazvy;
}

// Every pattern in the column; the cell is looked at only when there is a pattern.
bool Vsechny_obsazeny(const std::vector<Textovy_vzor>& vzory, const Radek_filmu& film, Sloupec s)
{
    if (vzory.empty())
        return true;
    const QStringView bunka = Bunka(film, s);
    for (const Textovy_vzor& v : vzory)
        if (!v.Obsazen_v(bunka))
            return false;
    return true;
}

bool Obsazen(const Textovy_vzor& vzor, const Radek_filmu& film, Sloupec s)
{
    return vzor.Prazdny() || vzor.Obsazen_v(Bunka(film, s));
}

QStringView Bez_uvodni_uvozovky(QStringView s) { return s.startsWith(u'"') ? s.mid(1) : s; }

}  // namespace

Textovy_vzor::Textovy_vzor(QStringView text) : prazdny(text.isEmpty())
{
    std::u32string velke;
    Velkymi_pismeny(text, velke);
    size_t zacatek = 0;
    while (zacatek <= velke.size()) {
        size_t konec = velke.find(U'*', zacatek);
        if (konec == std::u32string::npos)
            konec = velke.size();
        if (konec > zacatek) {
            Kus kus;
            kus.znaky = velke.substr(zacatek, konec - zacatek);
            kus.s_otaznikem = kus.znaky.find(U'?') != std::u32string::npos;
            kusy.push_back(std::move(kus));
        }
        zacatek = konec + 1;
    }
}

bool Textovy_vzor::Obsazen_v(QStringView bunka) const
{
    if (kusy.empty())
        return true;  // empty, or only "*"
    std::u32string& text = Buffer_bunky();
    Velkymi_pismeny(bunka, text);
    const std::u32string_view t(text);
    // Each piece at its leftmost place after the previous one: with "*" between the pieces and
    // at both ends, the leftmost choice never loses a match.
    size_t od = 0;
    for (const Kus& kus : kusy) {
        const size_t n = kus.znaky.size();
        if (!kus.s_otaznikem) {
            const size_t i = t.find(kus.znaky, od);
            if (i == std::u32string_view::npos)
                return false;
            od = i + n;
            continue;
        }
        bool nalezen = false;
        for (size_t i = od; i + n <= t.size(); ++i) {
            size_t k = 0;
            while (k < n && (kus.znaky[k] == U'?' || kus.znaky[k] == t[i + k]))
                ++k;
            if (k == n) {
                od = i + n;
                nalezen = true;
                break;
            }
        }
        if (!nalezen)
            return false;
    }
    return true;
}

Pripraveny_filtr::Pripraveny_filtr(const Podminky_filtru& p)
    : podminky(p),
      nazev(p.nazev),
      vlastni1(p.vlastni1),
      vlastni2(p.vlastni2),
      vlastni3(p.vlastni3),
      poznamka(p.poznamka),
      rezie(Vzory_oddelene_carkou(p.rezie)),
      herci(Vzory_oddelene_carkou(p.herci)),
      zanry(Nazvy(p.zanry)),
      zeme(Nazvy(p.zeme)),
      zhlednuto_od(p.zhlednuto_rok_od * 100 + p.zhlednuto_mesic_od),
      zhlednuto_do(p.zhlednuto_rok_do * 100 + p.zhlednuto_mesic_do)
{
    // Added today or in the last N days: later than the day N + 1 days ago.
    const QDate hranice = Ted().date().addDays(-(qint64(p.stari_dni) + 1));
    pridano_po = hranice.year() * 10000 + hranice.month() * 100 + hranice.day();

    if (!nazev.Prazdny())
        ctene.insert(ctene.end(), {Sloupec::title, Sloupec::originalTitle});
    ctene.insert(ctene.end(), {Sloupec::year, Sloupec::minLength, Sloupec::maxLength, Sloupec::userRating});
    if (p.obe_hodnoceni)
        ctene.insert(ctene.end(), {Sloupec::csfdRating, Sloupec::imdbRating});
    else
        ctene.push_back(p.zdroj_hodnoceni);
    const std::pair<bool, Sloupec> podle_podminek[] = {
        {p.hd != Tri_stav::neurceno, Sloupec::hd},
        {p.serial != Tri_stav::neurceno, Sloupec::serial},
        {p.zhlednuto != Tri_stav::neurceno || p.zhlednuto_s_datem, Sloupec::watched},
        {p.stari, Sloupec::addedDate},
        {!zanry.isEmpty(), Sloupec::genres},
        {!zeme.isEmpty(), Sloupec::country},
        {!rezie.empty(), Sloupec::director},
        {!vlastni1.Prazdny(), Sloupec::custom1},
        {!vlastni2.Prazdny(), Sloupec::custom2},
        {!vlastni3.Prazdny(), Sloupec::custom3},
        {!poznamka.Prazdny(), Sloupec::note},
        {!herci.empty(), Sloupec::actors}};
    for (const auto& [cte, sloupec] : podle_podminek)
        if (cte)
            ctene.push_back(sloupec);
}

void Pripraveny_filtr::Nacist_predem(const Radek_filmu& film) const
{
#if defined(__GNUC__)
    for (Sloupec s : ctene)
        __builtin_prefetch(film[s].constData());
#else
    Q_UNUSED(film);
#endif
}

std::vector<int> Radky_ktere_projdou(const std::vector<Radek_filmu>& filmy, const Pripraveny_filtr& filtr)
{
    std::vector<int> radky;
    const int pocet = int(filmy.size());
    for (int r = 0; r < pocet; ++r) {
        if (r + filmu_predem < pocet)
            filtr.Nacist_predem(filmy[size_t(r + filmu_predem)]);
        if (Film_projde(filmy[size_t(r)], filtr))
            radky.push_back(r);
    }
    return radky;
}

bool Film_projde(const Radek_filmu& film, const Pripraveny_filtr& f)
{
    const Podminky_filtru& p = f.podminky;
    // The result is the conjunction whatever the order. The title goes first: it is what the user
    // types, it rejects most films, and each further cell read is a cache miss over a big list.
    if (!f.nazev.Prazdny() && !f.nazev.Obsazen_v(Bez_uvodni_uvozovky(Bunka(film, Sloupec::title)))
        && !f.nazev.Obsazen_v(Bez_uvodni_uvozovky(Bunka(film, Sloupec::originalTitle))))
        return false;

    if (p.hd != Tri_stav::neurceno) {
        const bool projde = p.hd == Tri_stav::zaskrtnuto ? Cislo_bunky(film[Sloupec::hd]).value_or(0) > 0
                                                         : Bunka(film, Sloupec::hd) == u"0";
        if (!projde)
            return false;
    }

    if (p.serial != Tri_stav::neurceno
        && Bunka(film, Sloupec::serial) != (p.serial == Tri_stav::zaskrtnuto ? u"1" : u"0"))
        return false;

    if (p.zhlednuto_s_datem || p.zhlednuto != Tri_stav::neurceno) {
        const QStringView zhlednuto = Bunka(film, Sloupec::watched);
        // An empty cell (a list from before the watched column) is a film not watched.
        const bool nula = zhlednuto == u"0" || zhlednuto.isEmpty();
        bool projde = false;
        if (p.zhlednuto == Tri_stav::nezaskrtnuto) {
            projde = nula;
        } else if (!p.zhlednuto_s_datem) {
            projde = !nula;
        } else if (zhlednuto == u"1" || (nula && p.zhlednuto == Tri_stav::neurceno)) {
            projde = true;
        } else if (zhlednuto.size() == 6 && Cifry(zhlednuto)) {
            // yyyymm within the month bounds, or yyyy00 within the year bounds
            const int hodnota = zhlednuto.toInt();
            const int rok = hodnota / 100;
            projde = (f.zhlednuto_od <= hodnota && hodnota <= f.zhlednuto_do)
                     || (hodnota % 100 == 0 && p.zhlednuto_rok_od <= rok && rok <= p.zhlednuto_rok_do);
        }
        if (!projde)
            return false;
    }

    const QString& rok = film[Sloupec::year];
    if (Prazdna(rok) || !V_rozsahu(rok, p.rok_od, p.rok_do))
        return false;

    // The film's running-time range touches the bounds; unknown lengths pass.
    const QString& nejdelsi = film[Sloupec::maxLength];
    const QString& nejkratsi = film[Sloupec::minLength];
    if (!(Prazdna(nejdelsi) || V_rozsahu(nejdelsi, p.delka_od, INT_MAX)))
        return false;
    if (!(Prazdna(nejkratsi) || V_rozsahu(nejkratsi, INT_MIN, p.delka_do)))
        return false;

    if (p.obe_hodnoceni) {
        if (!Hodnoceni_projde(film[Sloupec::csfdRating], p.hodnoceni_od, p.hodnoceni_do)
            || !Hodnoceni_projde(film[Sloupec::imdbRating], p.hodnoceni2_od, p.hodnoceni2_do))
            return false;
    } else if (!Hodnoceni_projde(film[p.zdroj_hodnoceni], p.hodnoceni_od, p.hodnoceni_do)) {
        return false;
    }

    if (!Hodnoceni_projde(film[Sloupec::userRating], p.moje_od, p.moje_do))
        return false;

    if (p.stari) {
        const QString& pridano = film[Sloupec::addedDate];
        if (Prazdna(pridano) || !V_rozsahu(pridano, f.pridano_po + 1, INT_MAX))
            return false;
    }

    if (!Vyber_projde(film, Sloupec::genres, f.zanry, p.zanry_rezim)
        || !Vyber_projde(film, Sloupec::country, f.zeme, p.zeme_rezim))
        return false;

    return Vsechny_obsazeny(f.rezie, film, Sloupec::director) && Obsazen(f.vlastni1, film, Sloupec::custom1)
           && Obsazen(f.vlastni2, film, Sloupec::custom2) && Obsazen(f.vlastni3, film, Sloupec::custom3)
           && Obsazen(f.poznamka, film, Sloupec::note) && Vsechny_obsazeny(f.herci, film, Sloupec::actors);
}
