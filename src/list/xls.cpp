#include "list/xls.h"

#include "list/xls_biff8.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <freexl.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace xls {

namespace {

bool Selhat(QString* chyba, const QString& text)
{
    if (chyba)
        *chyba = text;
    return false;
}

QString Text_chyby(biff8::Chyba chyba)
{
    switch (chyba) {
    case biff8::Chyba::neni_sesit: return QStringLiteral("soubor není sešit Excelu 97-2003");
    case biff8::Chyba::bez_listu: return QStringLiteral("sešit neobsahuje žádný list");
    case biff8::Chyba::heslo: return QStringLiteral("sešit je chráněn heslem");
    case biff8::Chyba::pamet: return QStringLiteral("na načtení sešitu není dost paměti");
    case biff8::Chyba::poskozen:
    case biff8::Chyba::jiny_format:
    case biff8::Chyba::zadna: break;
    }
    return QStringLiteral("sešit je poškozen");
}

biff8::Chyba Chyba_freexl(int kod)
{
    switch (kod) {
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return biff8::Chyba::neni_sesit;
    case FREEXL_INSUFFICIENT_MEMORY: return biff8::Chyba::pamet;
    default: return biff8::Chyba::poskozen;
    }
}

class Freexl {
public:
    ~Freexl()
    {
        if (h)
            freexl_close(h);
    }
    const void* h = nullptr;
};

QString Text_bunky(const FreeXL_CellValue& hodnota, QHash<const char*, QString>& sdilene)
{
    switch (hodnota.type) {
    case FREEXL_CELL_INT: return QString::number(hodnota.value.int_value);
    case FREEXL_CELL_DOUBLE: return biff8::Text_cisla(hodnota.value.double_value);
    case FREEXL_CELL_SST_TEXT: {
        // A shared string is one pointer however many cells use it: convert it once and let
        // the cells share the QString.
        const char* text = hodnota.value.text_value;
        if (!text)
            return {};
        auto it = sdilene.find(text);
        if (it == sdilene.end())
            it = sdilene.insert(text, QString::fromUtf8(text));
        return it.value();
    }
    case FREEXL_CELL_TEXT: return QString::fromUtf8(hodnota.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return QString::fromLatin1(hodnota.value.text_value);
    default: return {};
    }
}

biff8::Chyba Precist_freexl(const QByteArray& nazev, List& list)
{
    Freexl sesit;
    const int kod = freexl_open(nazev.constData(), &sesit.h);
    if (kod != FREEXL_OK)
        return Chyba_freexl(kod);
    // A damaged file can open "successfully" without a workbook.
    if (!sesit.h)
        return biff8::Chyba::poskozen;

    unsigned int udaj = 0;
    if (freexl_get_info(sesit.h, FREEXL_BIFF_PASSWORD, &udaj) != FREEXL_OK)
        return biff8::Chyba::poskozen;
    if (udaj == FREEXL_BIFF_OBFUSCATED)
        return biff8::Chyba::heslo;
    if (freexl_get_info(sesit.h, FREEXL_BIFF_SHEET_COUNT, &udaj) != FREEXL_OK)
        return biff8::Chyba::poskozen;
    if (udaj == 0)
        return biff8::Chyba::bez_listu;
    unsigned int radku = 0;
    unsigned short sloupcu = 0;
    if (freexl_select_active_worksheet(sesit.h, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(sesit.h, &radku, &sloupcu) != FREEXL_OK)
        return biff8::Chyba::poskozen;
    if (radku > unsigned(biff8::max_radku) || sloupcu > unsigned(biff8::max_sloupcu))
        return biff8::Chyba::poskozen;

    list.pocet_sloupcu = sloupcu;
    list.radky.reserve(radku);
    QHash<const char*, QString> sdilene;
    for (unsigned int r = 0; r < radku; ++r) {
        QStringList radek;
        radek.reserve(sloupcu);
        for (unsigned short c = 0; c < sloupcu; ++c) {
            FreeXL_CellValue hodnota;
            if (freexl_get_cell_value(sesit.h, r, c, &hodnota) != FREEXL_OK)
                return biff8::Chyba::poskozen;
            radek.append(Text_bunky(hodnota, sdilene));
        }
        list.radky.append(std::move(radek));
    }
    return biff8::Chyba::zadna;
}

// GObject references released in reverse order of creation.
template <typename T>
class Gsf {
public:
    explicit Gsf(T* objekt) : objekt_(objekt) {}
    ~Gsf()
    {
        if (objekt_)
            g_object_unref(objekt_);
    }
    Gsf(const Gsf&) = delete;
    Gsf& operator=(const Gsf&) = delete;
    T* get() const { return objekt_; }

private:
    T* objekt_;
};

// Writes the compound file through a stdio stream of our own, so that every failure (a full
// disk shows only when the buffer is flushed) is seen before the file is committed.
bool Zapsat_ole(FILE* soubor, const biff8::Proud& proud)
{
    Gsf<GsfOutput> vystup(gsf_output_stdio_new_FILE("seznam.xls", soubor, TRUE));
    if (!vystup.get())
        return false;
    Gsf<GsfOutfile> ole(gsf_outfile_msole_new(vystup.get()));
    if (!ole.get())
        return false;
    Gsf<GsfOutput> kniha(gsf_outfile_new_child(ole.get(), "Workbook", FALSE));
    bool v_poradku = kniha.get() && biff8::Zapsat_proud(proud, [&kniha](const char* data, qsizetype delka) {
        return gsf_output_write(kniha.get(), size_t(delka), reinterpret_cast<const guint8*>(data)) != 0;
    });
    if (kniha.get())
        v_poradku = gsf_output_close(kniha.get()) && v_poradku;
    // Closing the root writes the directory and allocation tables, then flushes the stream.
    v_poradku = gsf_output_close(GSF_OUTPUT(ole.get())) && v_poradku;
    return v_poradku && !gsf_output_error(vystup.get());
}

}  // namespace

bool Precist(const QString& cesta, const Prijemce_radku& prijemce, QString* chyba)
{
    const QFileInfo info(cesta);
    if (!info.exists())
        return Selhat(chyba, QStringLiteral("soubor neexistuje"));
    QFile soubor(cesta);
    if (!info.isFile() || !soubor.open(QIODevice::ReadOnly))
        return Selhat(chyba, QStringLiteral("soubor nelze otevřít"));
    // Only a compound file can hold an Excel 97-2003 workbook.
    static const char podpis[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    char zacatek[8];
    if (soubor.read(zacatek, 8) != 8 || std::memcmp(zacatek, podpis, 8) != 0)
        return Selhat(chyba, Text_chyby(biff8::Chyba::neni_sesit));
    soubor.close();

    // BIFF8 we read ourselves: freexl 1.0.6 follows a shared string into one CONTINUE record
    // only (a longer text garbles the table or is cut silently), and on a list of 20 000 films it
    // is as slow as xlrd and holds about twice the memory of the result besides. It still reads
    // Excel 5.0/95 workbooks, and judges whatever else claims to be a workbook.
    const QByteArray nazev = QFile::encodeName(cesta);
    biff8::Chyba vysledek_cteni = biff8::Precist_sami(nazev, prijemce);
    if (vysledek_cteni == biff8::Chyba::jiny_format) {
        List list;
        vysledek_cteni = Precist_freexl(nazev, list);
        if (vysledek_cteni == biff8::Chyba::zadna) {
            prijemce.rozmery(int(list.radky.size()), list.pocet_sloupcu);
            for (QStringList& radek : list.radky)
                prijemce.radek(std::move(radek));
        }
    }
    if (vysledek_cteni != biff8::Chyba::zadna)
        return Selhat(chyba, Text_chyby(vysledek_cteni));
    return true;
}

bool Precist(const QString& cesta, List& vysledek, QString* chyba)
{
    List list;
    const Prijemce_radku do_listu{
        [&list](int pocet_radku, int pocet_sloupcu) {
            list.radky.reserve(pocet_radku);
            list.pocet_sloupcu = pocet_sloupcu;
        },
        [&list](QStringList&& bunky) {
            if (!bunky.isEmpty())
                bunky.resize(list.pocet_sloupcu);
            list.radky.push_back(std::move(bunky));
        },
        [&list](int radek, int sloupec, QString&& text) {
            QStringList& bunky = list.radky[radek];
            bunky.resize(list.pocet_sloupcu);
            bunky[sloupec] = std::move(text);
        }};
    if (!Precist(cesta, do_listu, chyba))
        return false;
    vysledek = std::move(list);
    return true;
}

bool Zapsat(const QString& cesta, const QVector<QStringList>& radky, int pocet_sloupcu, QString* chyba)
{
    if (radky.size() > biff8::max_radku)
        return Selhat(chyba, QStringLiteral("sešit Excelu 97-2003 pojme nejvýš 65 536 řádků"));
    if (pocet_sloupcu > biff8::max_sloupcu)
        return Selhat(chyba, QStringLiteral("sešit Excelu 97-2003 pojme nejvýš 256 sloupců"));

    // QSaveFile writes beside the target and renames over it only on commit; without a commit
    // the temporary file goes away and a previous list stays whole.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        return Selhat(chyba, QStringLiteral("soubor nelze vytvořit"));
    biff8::Proud proud;
    biff8::Sestavit(radky, pocet_sloupcu, proud);
    biff8::Pripravit_gsf();
    const int kopie = ::dup(soubor.handle());
    FILE* stdio = kopie >= 0 ? ::fdopen(kopie, "wb") : nullptr;
    if (!stdio) {
        if (kopie >= 0)
            ::close(kopie);
        soubor.cancelWriting();
        return Selhat(chyba, QStringLiteral("soubor nelze vytvořit"));
    }
    bool v_poradku = Zapsat_ole(stdio, proud);
    v_poradku = std::fclose(stdio) == 0 && v_poradku;
    if (!v_poradku) {
        soubor.cancelWriting();
        return Selhat(chyba, QStringLiteral("soubor nelze zapsat"));
    }
    if (!soubor.commit())
        return Selhat(chyba, QStringLiteral("soubor nelze zapsat"));
    return true;
}

}  // namespace xls
