#include "files/mediainfo.h"

#include "zaklad/otazky.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <cstddef>
#include <string>
#include <type_traits>

namespace {

// The library's C interface with wide-character strings; its enumerations are plain ints.
using Fn_new = void* (*)();
using Fn_delete = void (*)(void*);
using Fn_open = std::size_t (*)(void*, const wchar_t*);
using Fn_close = void (*)(void*);
using Fn_inform = const wchar_t* (*)(void*, std::size_t);
using Fn_get = const wchar_t* (*)(void*, int, std::size_t, const wchar_t*, int, int);
using Fn_option = const wchar_t* (*)(void*, const wchar_t*, const wchar_t*);

constexpr int info_text = 1;
constexpr int hledat_podle_nazvu = 0;

struct Funkce {
    Fn_new novy = nullptr;
    Fn_delete smazat = nullptr;
    Fn_open otevrit = nullptr;
    Fn_close zavrit = nullptr;
    Fn_inform zprava = nullptr;
    Fn_get hodnota = nullptr;
    Fn_option volba = nullptr;
};

QMutex zamek;
Funkce funkce;           // set once, under `zamek`, and never changed after
bool nactena = false;

QString Text(const wchar_t* t) { return t ? QString::fromWCharArray(t) : QString(); }

bool Svazat(QLibrary& knihovna, Funkce& f)
{
    auto najit = [&knihovna](auto& cil, const char* jmeno) {
        cil = reinterpret_cast<std::remove_reference_t<decltype(cil)>>(knihovna.resolve(jmeno));
        return cil != nullptr;
    };
    return najit(f.novy, "MediaInfo_New") && najit(f.smazat, "MediaInfo_Delete") &&
           najit(f.otevrit, "MediaInfo_Open") && najit(f.zavrit, "MediaInfo_Close") &&
           najit(f.zprava, "MediaInfo_Inform") && najit(f.hodnota, "MediaInfo_Get") &&
           najit(f.volba, "MediaInfo_Option");
}

}  // namespace

bool Nacist_mediainfo()
{
    QMutexLocker z(&zamek);
    if (nactena)
        return true;
    const QString jina = qEnvironmentVariable("KINOTRAX_MEDIAINFO");
    // Never unloaded: handles of worker threads may live until the end of the run.
    static QLibrary knihovna;
    if (jina.isEmpty())
        knihovna.setFileNameAndVersion(QStringLiteral("mediainfo"), 0);
    else
        knihovna.setFileName(jina);
    Funkce f;
    if (!knihovna.load() || !Svazat(knihovna, f))
        return false;
    // A library that answers with its version is one we can talk to.
    if (Text(f.volba(nullptr, L"Info_Version", L"")).isEmpty())
        return false;
    funkce = f;
    nactena = true;
    return true;
}

bool Zajistit_mediainfo()
{
    while (!Nacist_mediainfo())
        if (!Zkusit_znovu(QStringLiteral("Vytvoření knihovny"),
                          QStringLiteral("Nepodařilo se vytvořit knihovnu. Přejete si to zkusit znovu?")))
            return false;
    return true;
}

Mediainfo::Mediainfo() = default;

Mediainfo::~Mediainfo()
{
    if (!h)
        return;
    Zavrit();
    funkce.smazat(h);
}

bool Mediainfo::Otevrit(const QString& cesta)
{
    Zavrit();
    // Made on first use: a handle made before the library was there would stay empty.
    if (!h && Nacist_mediainfo())
        h = funkce.novy();
    if (!h)
        return false;
    const QFileInfo soubor(cesta);
    if (!soubor.isFile())
        return false;
    // A clean absolute path: the library takes a name with "://" for an address to download.
    const std::wstring w = QDir::cleanPath(soubor.absoluteFilePath()).toStdWString();
    otevreno = funkce.otevrit(h, w.c_str()) != 0;
    return otevreno;
}

void Mediainfo::Zavrit()
{
    if (otevreno)
        funkce.zavrit(h);
    otevreno = false;
}

QString Mediainfo::Zprava() const { return otevreno ? Text(funkce.zprava(h, 0)) : QString(); }

QString Mediainfo::Hodnota(Proud proud, int cislo, const QString& parametr) const
{
    if (!otevreno)
        return {};
    const std::wstring w = parametr.toStdWString();
    return Text(funkce.hodnota(h, int(proud), std::size_t(cislo), w.c_str(), info_text, hledat_podle_nazvu));
}
