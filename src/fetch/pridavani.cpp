#include "fetch/pridavani.h"

#include "fetch/csfd_hledani.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/otazky.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace SP = Sloupec_pridani;

namespace {

const QString nadpis_pridani = QStringLiteral("Přidání souborů");
constexpr Barva barva_limetkova = Barva_rgb(0, 255, 0);
// The selection text for a full match; paler matches get a darker green on the same scale.
constexpr Barva barva_zelena = Barva_rgb(0, 128, 0);
constexpr Barva barva_cervena = Barva_rgb(255, 0, 0);

QRegularExpression Regularni_maska(const QString& maska)
{
    auto prevest = [](QStringView m) {
        QString vzor;
        for (QChar z : m) {
            if (z == u'*')
                vzor += QLatin1String(".*");
            else if (z == u'?')
                vzor += u'.';
            else
                vzor += QRegularExpression::escape(QString(z));
        }
        return vzor;
    };
    QString vzor;
    // "*.*" takes names without a dot as well.
    if (maska.endsWith(QLatin1String(".*")))
        vzor = prevest(QStringView(maska).chopped(2)) + QLatin1String("(?:\\..*)?");
    else
        vzor = prevest(maska);
    return QRegularExpression(QRegularExpression::anchoredPattern(vzor),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

QString Nadrazena_slozka(const QString& slozka) { return QFileInfo(slozka).path(); }

QString Bez_posledni_koncovky(const QString& nazev)
{
    const qsizetype tecka = nazev.lastIndexOf(u'.');
    return tecka < 0 ? nazev : nazev.left(tecka);
}

bool Je_ve_slozce_videa(const QString& slozka)
{
    return Vzit_nazev_ze_slozky(slozka).toUpper() == QLatin1String("VIDEO_TS");
}

}  // namespace

double Shoda(const QString& s1, const QString& s2)
{
    if (s1 == s2)
        return 1;
    if (s2.isEmpty())
        return 0;
    const bool s1_kratsi = s1.size() < s2.size();
    const QString& kratsi = s1_kratsi ? s1 : s2;
    QString delsi = s1_kratsi ? s2 : s1;
    const double puvodni = double(delsi.size());
    for (QChar z : kratsi) {
        const qsizetype i = delsi.indexOf(z);
        if (i >= 0)
            delsi.remove(i, 1);
    }
    return 1 - double(delsi.size()) / puvodni;
}

Barva Barva_shody(double f)
{
    if (f >= 1)
        return barva_limetkova;
    if (f <= 0)
        return bez_barvy;
    const int slozka = 255 - int(std::lround(f * f * 128));
    return Barva_rgb(slozka, 255, slozka);
}

bool Odpovida_masce(const QString& nazev, const QString& maska)
{
    return Regularni_maska(maska).match(nazev).hasMatch();
}

Volby_hledani Volby_z_poli(const QString& filtr, const QString& koncovky)
{
    Volby_hledani v;
    v.filtr = filtr;
    v.maska = u'*' + filtr + QLatin1String("*.*");
    QString k = koncovky.trimmed().toLower();
    // A comma still being typed at the end would let every file through.
    while (k.endsWith(u','))
        k.chop(1);
    v.koncovky = k.isEmpty() ? video_koncovky : u'.' + k.replace(u',', QLatin1String(";."));
    return v;
}

Pridavani::Pridavani(Seznam& s, const Nastaveni_programu& n, QObject* rodic) : QAbstractTableModel(rodic), seznam(s), nastaveni(n)
{
}

int Pridavani::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : Pocet_radku(); }

int Pridavani::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : 2; }

QVariant Pridavani::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Pocet_radku() || index.column() > 1)
        return {};
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Bunka(r, index.column());
    case role_barvy: {
        const Barva barva = Barva_radku(r);
        return barva != bez_barvy ? QVariant(barva) : QVariant();
    }
    case Qt::ToolTipRole:
        if (index.column() == SP::nazev) {
            const QString cesta = Cesta_zaznamu(Bunka(r, SP::soubor));
            return cesta.isEmpty() ? Bunka(r, SP::nazev) : cesta;
        }
        return Bunka(r, index.column());
    default: return {};
    }
}

QVariant Pridavani::headerData(int sekce, Qt::Orientation orientace, int role) const
{
    if (orientace != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (sekce == SP::nazev)
        return QStringLiteral("Soubor");
    if (sekce == SP::nalezeny)
        return QStringLiteral("Nalezený film");
    return {};
}

void Pridavani::Nastavit_bunku(int r, int s, const QString& text)
{
    if (r < 0 || r >= Pocet_radku() || s < 0 || s >= SP::pocet)
        return;
    QString& bunka = radky[size_t(r)][size_t(s)];
    if (bunka == text)
        return;
    if (s == SP::oznacen) {
        const bool bylo = bunka == QLatin1String("1");
        const bool bude = text == QLatin1String("1");
        if (bylo != bude)
            pocet_oznacenych += bude ? 1 : -1;
    }
    if (s == SP::soubor) {
        Zapocitat_cestu(bunka, -1);
        Zapocitat_cestu(text, 1);
    }
    bunka = text;
    emit dataChanged(index(r, 0), index(r, 1));
}

void Pridavani::Zapocitat_cestu(const QString& zaznam, int o)
{
    if (zaznam.isEmpty())
        return;
    const QString klic = Cesta_zaznamu(zaznam).toLower();
    const int pocet = cesty_v_dialogu.value(klic) + o;
    if (pocet > 0)
        cesty_v_dialogu.insert(klic, pocet);
    else
        cesty_v_dialogu.remove(klic);
}

QString Pridavani::Zvolena_adresa(int r) const
{
    if (r < 0 || r >= Pocet_radku())
        return {};
    const int k = std::clamp(Bunka(r, SP::zvoleny).toInt(), 0, 3);
    return Bunka(r, SP::Adresa_slotu(k));
}

void Pridavani::Odebrat_radek(int r)
{
    if (r < 0 || r >= Pocet_radku())
        return;
    if (Oznaceny(r))
        --pocet_oznacenych;
    Zapocitat_cestu(Bunka(r, SP::soubor), -1);
    beginRemoveRows({}, r, r);
    radky.erase(radky.begin() + r);
    barvy.erase(barvy.begin() + r);
    endRemoveRows();
    if (aktualni > r)
        --aktualni;
    aktualni = std::clamp(aktualni, 0, std::max(0, Pocet_radku() - 1));
    if (Pocet_radku() > 0)
        emit aktualniRadekZmenen(aktualni);
}

void Pridavani::Seradit_podle_nazvu()
{
    std::vector<size_t> poradi(radky.size());
    std::iota(poradi.begin(), poradi.end(), size_t(0));
    std::stable_sort(poradi.begin(), poradi.end(), [this](size_t a, size_t b) {
        return QString::compare(radky[a][SP::nazev], radky[b][SP::nazev], Qt::CaseInsensitive) < 0;
    });
    beginResetModel();
    std::vector<Radek_pridani> nove_radky;
    std::vector<Barva> nove_barvy;
    nove_radky.reserve(radky.size());
    nove_barvy.reserve(barvy.size());
    for (size_t i : poradi) {
        nove_radky.push_back(std::move(radky[i]));
        nove_barvy.push_back(barvy[i]);
    }
    radky = std::move(nove_radky);
    barvy = std::move(nove_barvy);
    aktualni = 0;
    endResetModel();
    if (Pocet_radku() > 0)
        emit aktualniRadekZmenen(0);
}

QString Pridavani::Cesta_radku(int r) const
{
    if (r < 0 || r >= Pocet_radku())
        return {};
    return Odstranit_DVD_soubor(Cesta_zaznamu(Bunka(r, SP::soubor)));
}

void Pridavani::Nastavit_serial(bool zapnuto)
{
    if (serial == zapnuto)
        return;
    serial = zapnuto;
    if (serial) {
        std::fill(barvy.begin(), barvy.end(), bez_barvy);
    } else {
        Vybrat_radek(0);
        // Rows still waiting have no result to compare with yet.
        for (int r = 0; r < Pocet_radku(); ++r)
            if (Bunka(r, SP::ceka) != QLatin1String("1"))
                Zazelenat(r);
    }
    if (Pocet_radku() > 0)
        emit dataChanged(index(0, 0), index(Pocet_radku() - 1, 1));
    emit serialZmenen(serial);
    Zmenit();
}

int Pridavani::Vysledkovy_radek() const
{
    if (!soubory || serial || radky.empty())
        return 0;
    return std::clamp(aktualni, 0, Pocet_radku() - 1);
}

void Pridavani::Vybrat_radek(int r)
{
    if (radky.empty()) {
        aktualni = 0;
        return;
    }
    aktualni = std::clamp(r, 0, Pocet_radku() - 1);
    emit aktualniRadekZmenen(aktualni);
    if (soubory && !serial)
        Zmenit();
    else
        Zabarvit_text_vyberu();
}

void Pridavani::Priradit_film(int a)
{
    if (radky.empty())
        return;
    const int r = Vysledkovy_radek();
    const int c = std::clamp(Bunka(r, SP::zvoleny).toInt(), 0, 3);
    const QString& nazev = Bunka(r, SP::Nazev_slotu(c));
    const QString& jiny = Bunka(r, SP::Jiny_nazev_slotu(c));
    const QString& info = Bunka(r, SP::Info_slotu(c));
    QString nalezeny = !jiny.isEmpty() && Shoda(nazev, Bunka(r, SP::hledany)) < 0.5 ? jiny : nazev;
    if (!info.isEmpty())
        nalezeny += QLatin1String(" (") + info + u')';
    Nastavit_bunku(r, SP::nalezeny, nalezeny);

    if (a == 2 && pocet_oznacenych > 1 && Oznaceny(r)) {
        // One search for a group: every marked row takes the same results.
        for (int i = 0; i < Pocet_radku(); ++i) {
            if (i == r || !Oznaceny(i))
                continue;
            for (int s = SP::prvni_slot; s <= SP::zvoleny; ++s)
                Nastavit_bunku(i, s, Bunka(r, s));
            Nastavit_bunku(i, SP::zbytek, Bunka(r, SP::zbytek));
            Zmenit_radek(i);
            Nastavit_oznaceni(i, false);
            Zazelenat(i);
        }
    }
    if (a > 0)
        Nastavit_oznaceni(r, false);
    Zazelenat(r);
    Zabarvit_text_vyberu();
}

// Column 1 of a row that took another row's results, shown the way the slots show them.
void Pridavani::Zmenit_radek(int r)
{
    const int k = std::clamp(Bunka(r, SP::zvoleny).toInt(), 0, 3);
    const QString& nazev = Bunka(r, SP::Nazev_slotu(k));
    const QString& jiny = Bunka(r, SP::Jiny_nazev_slotu(k));
    const QString& info = Bunka(r, SP::Info_slotu(k));
    QString text = !jiny.isEmpty() && Shoda(jiny, Bunka(r, SP::hledany)) >= 0.5 ? jiny : nazev;
    if (!info.isEmpty())
        text += QLatin1String(" (") + info + u')';
    Nastavit_bunku(r, SP::nalezeny, text);
}

void Pridavani::Zazelenat(int r)
{
    if (serial || r < 0 || r >= Pocet_radku())
        return;
    const int c = std::clamp(Bunka(r, SP::zvoleny).toInt(), 0, 3);
    const QString& hledany = Bunka(r, SP::hledany);
    const QString& info = Bunka(r, SP::Info_slotu(c));
    // The year belongs to the compared name when the file's name carries it too.
    const QString pripona = !info.isEmpty() && hledany.contains(info) ? u' ' + info : QString();
    const double f = std::max(Shoda(Bunka(r, SP::Nazev_slotu(c)) + pripona, hledany),
                              Shoda(Bunka(r, SP::Jiny_nazev_slotu(c)) + pripona, hledany));
    Nastavit_barvu(r, Barva_shody(f));
    if (!Oznaceny(r)) {
        if (f >= 1)
            Nastavit_barvu_textu(barva_zelena);
        else if (f > 0)
            Nastavit_barvu_textu(Barva_rgb(0, int(std::lround(f * f * 127)), 0));
        else
            Nastavit_barvu_textu(bez_barvy);
    }
}

void Pridavani::Zmenit()
{
    const int r = Vysledkovy_radek();
    for (int k = 0; k < 4; ++k) {
        Zobrazeni_slotu& slot = sloty[size_t(k)];
        slot = {};
        if (radky.empty())
            continue;
        const QString& nazev = Bunka(r, SP::Nazev_slotu(k));
        const QString& jiny = Bunka(r, SP::Jiny_nazev_slotu(k));
        slot.nazev = !jiny.isEmpty() && Shoda(jiny, Bunka(r, SP::hledany)) >= 0.5 ? jiny : nazev;
        slot.napoveda = slot.nazev;
        slot.info = Bunka(r, SP::Info_slotu(k));
        slot.povoleno = !nazev.isEmpty();
    }
    emit slotyZmeneny();
    Zabarvit_text_vyberu();
}

void Pridavani::Vycistit(bool vse)
{
    Vycistit_vynechane();
    pocet_cekajicich = 0;
    soubory = false;
    if (!radky.empty()) {
        if (!vse)
            for (int r = 0; r < Pocet_radku(); ++r)
                if (const QString cesta = Cesta_radku(r); !cesta.isEmpty())
                    odebrane << cesta;
        beginResetModel();
        radky.clear();
        barvy.clear();
        cesty_v_dialogu.clear();
        endResetModel();
    }
    pocet_oznacenych = 0;
    aktualni = 0;
    posledni_tazeny = -1;
    hledany_text.clear();
    if (vse)
        Nastavit_serial(false);
    sloty = {};
    Nastavit_barvu_textu(bez_barvy);
    emit slotyZmeneny();
    emit vycisteno(vse);
}

Barva Pridavani::Barva_radku(int r) const
{
    if (r < 0 || r >= Pocet_radku())
        return bez_barvy;
    if (Oznaceny(r))
        return barva_oznaceni;
    if (serial)
        return bez_barvy;
    return barvy[size_t(r)];
}

void Pridavani::Zabarvit_text_vyberu()
{
    if (radky.empty()) {
        Nastavit_barvu_textu(bez_barvy);
        return;
    }
    const int r = std::clamp(aktualni, 0, Pocet_radku() - 1);
    if (Oznaceny(r)) {
        Nastavit_barvu_textu(barva_cervena);
        return;
    }
    const Barva barva = serial ? bez_barvy : barvy[size_t(r)];
    if (barva == bez_barvy)
        Nastavit_barvu_textu(bez_barvy);
    else if (barva == barva_limetkova)
        Nastavit_barvu_textu(barva_zelena);
    else
        Nastavit_barvu_textu(Barva_rgb(0, 255 - Cervena(barva), 0));
}

int Pridavani::Zvoleny_slot() const
{
    return radky.empty() ? 0 : std::clamp(Bunka(Vysledkovy_radek(), SP::zvoleny).toInt(), 0, 3);
}

QString Pridavani::Text_hledani() const { return radky.empty() ? QString() : Bunka(Vysledkovy_radek(), SP::hledany); }

void Pridavani::Zvolit_slot(int k)
{
    if (radky.empty() || k < 0 || k > 3)
        return;
    const int r = Vysledkovy_radek();
    Nastavit_bunku(r, SP::zvoleny, QString::number(k));
    if (soubory)
        Priradit_film(0);
    Zazelenat(r);
    Zabarvit_text_vyberu();
}

int Pridavani::Sousedni_slot(int smer) const
{
    if (radky.empty() || smer == 0)
        return -1;
    const int r = Vysledkovy_radek();
    for (int k = Zvoleny_slot() + (smer < 0 ? -1 : 1); k >= 0 && k < 4; k += smer < 0 ? -1 : 1)
        if (!Bunka(r, SP::Nazev_slotu(k)).isEmpty())
            return k;
    return -1;
}

bool Pridavani::Nacist_dalsi_vysledky()
{
    if (radky.empty())
        return false;
    const int r = Vysledkovy_radek();
    const Vysledek_hledani v = Dalsi_vysledky(Bunka(r, SP::zbytek));
    for (int k = 0; k < 4; ++k) {
        const Vysledek_hledani_slot& slot = v.sloty[size_t(k)];
        Nastavit_bunku(r, SP::Nazev_slotu(k), slot.nazev);
        Nastavit_bunku(r, SP::Jiny_nazev_slotu(k), slot.jiny_nazev);
        Nastavit_bunku(r, SP::Info_slotu(k), slot.info);
        Nastavit_bunku(r, SP::Adresa_slotu(k), slot.adresa);
    }
    Nastavit_bunku(r, SP::zbytek, v.zbytek);
    Zvolit_slot(0);
    Zmenit();
    return !v.zbytek.isEmpty();
}

bool Pridavani::Ma_dalsi_vysledky() const { return !radky.empty() && !Bunka(Vysledkovy_radek(), SP::zbytek).isEmpty(); }

bool Pridavani::Lze_pridat() const
{
    if (radky.empty())
        return false;
    if (soubory)
        return std::any_of(radky.begin(), radky.end(), [](const Radek_pridani& r) { return !r[SP::nalezeny].isEmpty(); });
    return !Zvolena_adresa(0).isEmpty();
}

bool Pridavani::Pripravit_hledani(const QString& text)
{
    hledany_text = text;
    if (radky.empty()) {
        if (text.isEmpty())
            return false;
        Pridat_radek(text, QString());
        Nastavit_bunku(0, SP::ceka, QStringLiteral("0"));
        --pocet_cekajicich;
    } else if (!text.isEmpty() && Bunka(0, SP::soubor).isEmpty()) {
        // A typed name's single row takes the new name.
        Nastavit_bunku(0, SP::nazev, text);
    }
    const int r = Vysledkovy_radek();
    for (int s = SP::prvni_slot; s <= SP::Nazev_slotu(3); ++s)
        Nastavit_bunku(r, s, QString());
    return true;
}

bool Pridavani::Oznaceny(int r) const
{
    return r >= 0 && r < Pocet_radku() && Bunka(r, SP::oznacen) == QLatin1String("1");
}

void Pridavani::Nastavit_oznaceni(int r, bool oznacit)
{
    if (r < 0 || r >= Pocet_radku() || Oznaceny(r) == oznacit)
        return;
    Nastavit_bunku(r, SP::oznacen, oznacit ? QStringLiteral("1") : QStringLiteral("0"));
    if (r == aktualni)
        Zabarvit_text_vyberu();
}

bool Pridavani::Prepnout_oznaceni(int r)
{
    if (r < 0 || r >= Pocet_radku())
        return false;
    rezim_tazeni = !Oznaceny(r);
    posledni_tazeny = r;
    Nastavit_oznaceni(r, rezim_tazeni);
    return rezim_tazeni;
}

void Pridavani::Tahnout_oznaceni(int r)
{
    if (r < 0 || r >= Pocet_radku())
        return;
    if (posledni_tazeny < 0 || posledni_tazeny >= Pocet_radku()) {
        posledni_tazeny = r;
        Nastavit_oznaceni(r, rezim_tazeni);
        return;
    }
    const int krok = r > posledni_tazeny ? 1 : -1;
    for (int i = posledni_tazeny; i != r;) {
        i += krok;
        Nastavit_oznaceni(i, rezim_tazeni);
    }
    posledni_tazeny = r;
}

void Pridavani::Oznacit_vse()
{
    for (int r = 0; r < Pocet_radku(); ++r)
        Nastavit_oznaceni(r, true);
    Zabarvit_text_vyberu();
}

void Pridavani::Zrusit_oznaceni()
{
    for (int r = 0; r < Pocet_radku(); ++r)
        Nastavit_oznaceni(r, false);
    Zabarvit_text_vyberu();
}

void Pridavani::Odebrat()
{
    if (radky.empty())
        return;
    if (pocet_oznacenych > 0) {
        for (int r = 0; r < Pocet_radku(); ++r)
            if (Oznaceny(r) && Bunka(r, SP::ceka) == QLatin1String("1"))
                --pocet_cekajicich;
        if (pocet_oznacenych >= Pocet_radku()) {
            Vycistit(false);
            return;
        }
        for (int r = Pocet_radku() - 1; r >= 0; --r) {
            if (!Oznaceny(r))
                continue;
            if (const QString cesta = Cesta_radku(r); !cesta.isEmpty())
                odebrane << cesta;
            Odebrat_radek(r);
        }
        pocet_oznacenych = 0;
    } else {
        if (Pocet_radku() == 1) {
            Vycistit(false);
            return;
        }
        const int r = std::clamp(aktualni, 0, Pocet_radku() - 1);
        if (const QString cesta = Cesta_radku(r); !cesta.isEmpty())
            odebrane << cesta;
        if (Bunka(r, SP::ceka) == QLatin1String("1"))
            --pocet_cekajicich;
        Odebrat_radek(r);
    }
    Vybrat_radek(aktualni);
    Zmenit();
}

void Pridavani::Ignorovat_odebrane()
{
    for (const QString& cesta : std::as_const(odebrane))
        Ignorovat(seznam, cesta);
    odebrane.clear();
}

Pridavani::Rejstrik_souboru Pridavani::Rejstrik() const
{
    Rejstrik_souboru rejstrik;
    const Tabulka_filmu& t = seznam.tabulka;
    for (int r = 0; r < t.Pocet_filmu(); ++r)
        for (const Zaznam_souboru& z : Zaznamy_souboru(t.Bunka(r, Sloupec::files))) {
            // A file attached under another letter case is the same file.
            const QString klic = z.cesta.toLower();
            if (!rejstrik.contains(klic))
                rejstrik.insert(klic, r);
        }
    return rejstrik;
}

bool Pridavani::V_dialogu(const QString& polozka) const { return cesty_v_dialogu.contains(polozka.toLower()); }

void Pridavani::Hledani_souboru(const QString& cesta, const QString& maska, const QString& koncovky, bool ignorovane,
                                bool ignorovat_jiz_v_seznamu)
{
    const Rejstrik_souboru rejstrik = ignorovat_jiz_v_seznamu ? Rejstrik_souboru() : Rejstrik();
    Hledat_ve_slozce(QDir(cesta).absolutePath(), maska, koncovky,
                     ignorovane ? Kontrola_ignorovanych::polozka_i_slozka : Kontrola_ignorovanych::polozka,
                     ignorovat_jiz_v_seznamu, rejstrik);
}

void Pridavani::Hledat_ve_slozce(const QString& slozka, const QString& maska, const QString& koncovky,
                                 Kontrola_ignorovanych kontrola, bool ignorovat_jiz_v_seznamu,
                                 const Rejstrik_souboru& rejstrik)
{
    const QDir d(slozka);
    const QRegularExpression vzor = Regularni_maska(maska);
    for (const QFileInfo& soubor : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString nazev = soubor.fileName();
        if (!vzor.match(nazev).hasMatch() || Je_vynechany_ifo(nazev) || !Ma_video_koncovku(nazev, koncovky))
            continue;
        Zpracovat_soubor(soubor, kontrola, ignorovat_jiz_v_seznamu, rejstrik);
    }
    for (const QFileInfo& podslozka :
         d.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // A link to a folder could lead back up the tree.
        if (podslozka.isSymLink() || Ignorovano(seznam, podslozka.absoluteFilePath()))
            continue;
        Hledat_ve_slozce(podslozka.absoluteFilePath(), maska, koncovky, kontrola, ignorovat_jiz_v_seznamu, rejstrik);
    }
}

void Pridavani::Zpracovat_soubor(const QFileInfo& soubor, Kontrola_ignorovanych kontrola, bool ignorovat_jiz_v_seznamu,
                                 const Rejstrik_souboru& rejstrik)
{
    const QString cesta = soubor.absoluteFilePath();
    if (!Lze_ulozit_cestu(cesta)) {
        if (!nelze_pridat.contains(cesta))
            nelze_pridat << cesta;
        return;
    }
    const QString slozka = soubor.absolutePath();
    const QString nad = Nadrazena_slozka(slozka);
    const QString nazev_souboru = soubor.fileName();
    // A Blu-ray is one item, its BDMV folder, whichever of its stream files is met.
    const bool bluray = Vzit_nazev_ze_slozky(nad).startsWith(QLatin1String("BDMV"));
    const bool dvd = nazev_souboru.toUpper() == QLatin1String("VIDEO_TS.IFO");
    // The other files of a DVD's VIDEO_TS folder belong to the disc its VIDEO_TS.IFO stands for.
    if (!dvd && Je_ve_slozce_videa(slozka) && QFileInfo::exists(slozka + QStringLiteral("/VIDEO_TS.IFO")))
        return;
    const QString polozka = bluray ? nad : cesta;
    if (V_dialogu(polozka))
        return;

    auto nazev_vynechaneho = [&] {
        if (dvd)
            return Vzit_nazev_ze_slozky(Je_ve_slozce_videa(slozka) ? nad : slozka);
        if (bluray)
            return Nazev_bluray(nad);
        return nazev_souboru;
    };
    if (!ignorovat_jiz_v_seznamu) {
        const int film = rejstrik.value(polozka.toLower(), -1);
        if (film >= 0) {
            Pridat_jiz_v_seznamu(polozka, nazev_vynechaneho(), film);
            return;
        }
    }
    if (kontrola != Kontrola_ignorovanych::zadna &&
        ((kontrola == Kontrola_ignorovanych::polozka_i_slozka && Ignorovano(seznam, slozka)) ||
         Ignorovano(seznam, polozka))) {
        Pridat_ignorovany(polozka, nazev_vynechaneho());
        return;
    }

    const QString zaznam = Zaznam_nalezeneho_souboru(cesta);
    QString nazev;
    if (bluray && soubor.suffix().toUpper() == QLatin1String("M2TS") &&
        Vzit_nazev_ze_slozky(slozka).toUpper() == QLatin1String("STREAM"))
        nazev = Nazev_bluray(nad);
    else if (dvd)
        nazev = Vzit_nazev_ze_slozky(Je_ve_slozce_videa(slozka) ? nad : slozka);
    else
        nazev = nastaveni.filmy_hledat_podle_nazvu_slozky ? Vzit_nazev_ze_slozky(slozka) : Bez_posledni_koncovky(nazev_souboru);
    Pridat_radek(nazev, zaznam);
    // Found again: the user no longer wants it away.
    odebrane.removeOne(Odstranit_DVD_soubor(polozka));
}

void Pridavani::Pridat_radek(const QString& nazev, const QString& zaznam)
{
    Radek_pridani radek;
    radek[SP::nazev] = nazev;
    radek[SP::zvoleny] = QStringLiteral("0");
    radek[SP::soubor] = zaznam;
    radek[SP::ceka] = QStringLiteral("1");
    radek[SP::oznacen] = QStringLiteral("0");
    Zapocitat_cestu(zaznam, 1);
    const int n = Pocet_radku();
    beginInsertRows({}, n, n);
    radky.push_back(std::move(radek));
    barvy.push_back(bez_barvy);
    endInsertRows();
    ++pocet_cekajicich;
}

void Pridavani::Pridat_jiz_v_seznamu(const QString& polozka, const QString& nazev, int film)
{
    // A disc's many files are one item.
    if (zapocitane.contains(polozka))
        return;
    zapocitane.insert(polozka);
    ++pocet_jiz_v_seznamu;
    filmy_vynechanych.insert(film);
    posledni_film = seznam.tabulka.Bunka(film, Sloupec::title);
    if (pocet_cekajicich == 0)
        vynechane.push_back({nazev, posledni_film, polozka, false, false});
}

void Pridavani::Pridat_ignorovany(const QString& polozka, const QString& nazev)
{
    if (zapocitane.contains(polozka))
        return;
    zapocitane.insert(polozka);
    ++pocet_ignorovanych;
    if (pocet_cekajicich == 0)
        vynechane.push_back({nazev, QString(), polozka, true, true});
}

void Pridavani::Vycistit_vynechane()
{
    vynechane.clear();
    pocet_ignorovanych = 0;
    pocet_jiz_v_seznamu = 0;
    zapocitane.clear();
    filmy_vynechanych.clear();
    posledni_film.clear();
}

void Pridavani::Prepnout_vynechany(int i)
{
    if (i < 0 || i >= int(vynechane.size()) || !vynechane[size_t(i)].ignorovany)
        return;
    Vynechany_soubor& v = vynechane[size_t(i)];
    v.zaskrtnuto = !v.zaskrtnuto;
    if (v.zaskrtnuto)
        Ignorovat(seznam, v.cesta);
    else
        Neignorovat(seznam, v.cesta);
}

void Pridavani::Pridani_souboru_automaticky(const QString& cesta, const QString& nazev)
{
    const QFileInfo soubor(QDir(cesta).filePath(nazev));
    QString radek_nazev, zaznam;
    if (soubor.isFile()) {
        const QString c = soubor.absoluteFilePath();
        if (!Lze_ulozit_cestu(c)) {
            if (!nelze_pridat.contains(c))
                nelze_pridat << c;
            return;
        }
        if (V_dialogu(c))
            return;
        radek_nazev = nastaveni.filmy_hledat_podle_nazvu_slozky ? Vzit_nazev_ze_slozky(cesta) : Bez_posledni_koncovky(nazev);
        zaznam = Text_zaznamu(c, Velikost_souboru(c).toLongLong());
    } else {
        // A disc folder: a BDMV folder is the item itself, any other is a DVD's VIDEO_TS folder.
        const QString slozka = QDir(cesta).absolutePath();
        const QString polozka = Vzit_nazev_ze_slozky(slozka).startsWith(QLatin1String("BDMV"))
                                    ? slozka
                                    : QDir(slozka).filePath(QStringLiteral("VIDEO_TS.IFO"));
        if (!Lze_ulozit_cestu(polozka)) {
            if (!nelze_pridat.contains(polozka))
                nelze_pridat << polozka;
            return;
        }
        if (V_dialogu(polozka))
            return;
        radek_nazev = nazev;
        zaznam = Text_zaznamu(polozka, Velikost_slozky(slozka));
    }
    Pridat_radek(radek_nazev, zaznam);
}

void Pridavani::Opakovat_hledani(const std::function<void(bool ignorovane)>& pruchod)
{
    int kolo = 0;
    for (;;) {
        Vycistit_vynechane();
        pruchod(kolo < 2);
        if (pocet_cekajicich > 0)
            return;
        const int dalsi = Nepridan();
        // A pass without the folder check that again finds only ignored items cannot find more.
        if (dalsi == 0 || (dalsi == 2 && kolo == 2))
            return;
        kolo = dalsi;
    }
}

Pridavani::Vysledek_prohledani Pridavani::Prohledat(const QString& umisteni, const Volby_hledani& volby)
{
    if (!umisteni.isEmpty() && !QFileInfo(umisteni).isDir()) {
        Oznamit(QStringLiteral("Prohledávání složky"), QStringLiteral("Daná složka neexistuje."), Typ_zpravy::chyba);
        return Vysledek_prohledani::neexistuje;
    }
    if (!umisteni.isEmpty()) {
        if (radky.empty())
            Vycistit(false);
        const QString slozka = QDir(umisteni).absolutePath();
        Opakovat_hledani(
            [&](bool ignorovane) { Hledani_souboru(slozka, volby.maska, volby.koncovky, ignorovane, false); });
        Oznamit_nelze_pridat();
    }
    return radky.empty() ? Vysledek_prohledani::nic : Vysledek_prohledani::hledat;
}

bool Pridavani::Pridani_souboru(const QStringList& cesty, const Volby_hledani& volby, bool z_jineho_okna)
{
    pridavani_souboru = true;
    if (radky.empty())
        Vycistit(false);
    Opakovat_hledani([&](bool ignorovane) {
        const Rejstrik_souboru rejstrik = Rejstrik();
        for (const QString& cesta : cesty) {
            const QFileInfo polozka(cesta);
            if (polozka.isDir()) {
                Hledat_ve_slozce(polozka.absoluteFilePath(), volby.maska, volby.koncovky,
                                 ignorovane ? Kontrola_ignorovanych::polozka_i_slozka : Kontrola_ignorovanych::polozka,
                                 false, rejstrik);
            } else if (polozka.isFile()) {
                // A dropped file was chosen by the user: the ignored list does not apply.
                if (polozka.completeBaseName().contains(volby.filtr, Qt::CaseInsensitive) &&
                    Ma_video_koncovku(polozka.fileName(), volby.koncovky))
                    Zpracovat_soubor(polozka, Kontrola_ignorovanych::zadna, false, rejstrik);
            }
        }
    });
    bool hledat = pocet_cekajicich > 0;
    if (hledat && z_jineho_okna && pocet_cekajicich > 1) {
        const int volba = otazky().Zobrazit_zpravu(
            nadpis_pridani, QStringLiteral("Jsou vložené soubory filmy nebo seriál?"), Typ_zpravy::otazka,
            {QStringLiteral("Sto&rno"), QStringLiteral("&Seriál"), QStringLiteral("&Filmy")}, 0);
        if (volba == 1) {
            Nastavit_serial(true);
        } else if (volba == 2) {
            Nastavit_serial(false);
        } else {
            Vycistit(true);
            hledat = false;
        }
    }
    Oznamit_nelze_pridat();
    return hledat;
}

int Pridavani::Nepridan()
{
    const int i = pocet_ignorovanych;
    const int j = pocet_jiz_v_seznamu;
    if (i == 0 && j == 0)
        return 0;
    if (j == 0)
        return 2;
    if (i > 0) {
        if (otazky().Zeptat_se(nadpis_pridani,
                               QStringLiteral("Některé soubory se již v seznamu vyskytují, některé jsou ignorovány. "
                                              "Přejete si zjistit více?"),
                               Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano)
            return 0;
        if (zobrazit_vynechane)
            zobrazit_vynechane();
        // Items the user un-ignored there are searched for again.
        const bool odskrtnuto = std::any_of(vynechane.begin(), vynechane.end(), [](const Vynechany_soubor& v) {
            return v.ignorovany && !v.zaskrtnuto;
        });
        return odskrtnuto ? 1 : 0;
    }
    if (j == 1) {
        Oznamit(nadpis_pridani, QStringLiteral("Soubor se již v seznamu vyskytuje u filmu: ") + posledni_film,
                Typ_zpravy::informace);
        return 0;
    }
    if (filmy_vynechanych.size() > 1) {
        if (otazky().Zeptat_se(nadpis_pridani, QStringLiteral("Soubory se již v seznamu vyskytují. Přejete si zjistit více?"),
                               Typ_zpravy::otazka, Tlacitka::ano_ne) == Odpoved::ano &&
            zobrazit_vynechane)
            zobrazit_vynechane();
        return 0;
    }
    Oznamit(nadpis_pridani, QStringLiteral("Soubory se již v seznamu vyskytují u filmu: ") + posledni_film,
            Typ_zpravy::informace);
    return 0;
}

void Pridavani::Oznamit_nelze_pridat()
{
    if (nelze_pridat.isEmpty())
        return;
    const QString text = QStringLiteral("Některé soubory nelze přidat, protože jejich cesta obsahuje znak \"|\":") + u'\r' +
                         nelze_pridat.join(u'\r');
    nelze_pridat.clear();
    Oznamit(nadpis_pridani, text, Typ_zpravy::informace);
}

void Pridavani::Nastavit_barvu(int r, Barva barva)
{
    if (barvy[size_t(r)] == barva)
        return;
    barvy[size_t(r)] = barva;
    emit dataChanged(index(r, 0), index(r, 1), {role_barvy});
}

void Pridavani::Nastavit_barvu_textu(Barva barva)
{
    if (barva_textu_vyberu == barva)
        return;
    barva_textu_vyberu = barva;
    emit barvaTextuVyberuZmenena();
}
