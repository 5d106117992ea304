/*
 * Reads the mount tables and decides which disk a path lies on. Systemova_mista reads
 * /proc/self/mounts for what is mounted now and /etc/fstab for what is configured, both through
 * Precist_tabulku_pripojeni, and probes a network mount with a timed stat. Disky takes one
 * snapshot of both lists from the implementation it is given. It finds a path's drive root from
 * the removable-media pattern or the deepest mount point holding it, and caches each network
 * mount's answer.
 */
#include "platforma/pripojna_mista.h"

#include "platforma/cteni_souboru.h"

#include <QRegularExpression>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

// The file system types whose server may stop answering.
bool Je_sitovy(const QString& typ)
{
    // Types are compared whole, so a FUSE file system counts only under its full listed
    // "fuse.<name>" type.
    static const QStringList sitove{"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "9p",
                                    "glusterfs", "fuse.sshfs", "fuse.rclone", "fuse.glusterfs", "davfs", "fuse.davfs2"};
    return sitove.contains(typ);
}

// How long a network disk is given to answer.
constexpr auto cekani_na_sit = std::chrono::seconds(3);

class Systemova_mista : public Pripojna_mista {
public:
    std::vector<Pripojene_misto> Pripojena() const override { return Tabulka("/proc/self/mounts"); }

    QStringList Znama() const override
    {
        QStringList mista;
        for (const Pripojene_misto& m : Tabulka("/etc/fstab"))
            mista << m.cesta;
        return mista;
    }

    bool Odpovida(const QString& misto) const override
    {
        // A stat of a stalled network mount may block for minutes and cannot be interrupted; it
        // runs on a thread of its own, which is left behind when it does not come back in time.
        auto hotovo = std::make_shared<std::promise<bool>>();
        std::future<bool> vysledek = hotovo->get_future();
        // The thread holds its own copy of the path and a share of the promise, so it can finish
        // safely after this call has returned.
        std::thread([hotovo, cesta = misto.toLocal8Bit()] {
            struct stat s;
            hotovo->set_value(::stat(cesta.constData(), &s) == 0);
        }).detach();
        // Waits at most three seconds; a stat that has not come back by then counts like a failed
        // one.
        return vysledek.wait_for(cekani_na_sit) == std::future_status::ready && vysledek.get();
    }

private:
    static std::vector<Pripojene_misto> Tabulka(const char* soubor)
    {
        // The tables are read with a 4 MiB cap (4 << 20 bytes); a missing or unreadable file gives
        // an empty list.
        const std::optional<QByteArray> obsah = Precist_maly_soubor(QString::fromLatin1(soubor), 4 << 20);
        return obsah ? Precist_tabulku_pripojeni(*obsah) : std::vector<Pripojene_misto>{};
    }
};

const Systemova_mista systemova;
// The pointer is not owned: an installed implementation must outlive every use through
// pripojna_mista and every Disky made from it.
const Pripojna_mista* nainstalovana = &systemova;

// "/a/b" holds "/a/b" and "/a/b/c", not "/a/bc".
bool Obsahuje(const QString& misto, const QString& cesta)
{
    // The root holds every absolute path; the general rule would wrongly demand a "/" after the
    // prefix "/".
    if (misto == u"/")
        return cesta.startsWith(u'/');
    return cesta.startsWith(misto) && (cesta.size() == misto.size() || cesta.at(misto.size()) == u'/');
}

QString Odstranit_escape(const QByteArray& pole)
{
    QByteArray v;
    for (qsizetype i = 0; i < pole.size(); ++i) {
        // An escape is a backslash and three octal digits, as "\134" = 92, a backslash; one
        // without valid digits is kept as it is.
        if (pole[i] == '\\' && i + 3 < pole.size()) {
            bool ok = false;
            const int kod = pole.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                // Bytes are collected first and decoded as UTF-8 at the end, so a name escaped
                // byte by byte still yields its characters.
                v += char(kod);
                i += 3;
                continue;
            }
        }
        v += pole[i];
    }
    return QString::fromUtf8(v);
}

}  // namespace

const Pripojna_mista& pripojna_mista() { return *nainstalovana; }

// nullptr puts the system implementation back.
void Nastavit_pripojna_mista(const Pripojna_mista* p) { nainstalovana = p ? p : &systemova; }

std::vector<Pripojene_misto> Precist_tabulku_pripojeni(const QByteArray& obsah)
{
    std::vector<Pripojene_misto> mista;
    for (const QByteArray& radek : obsah.split('\n')) {
        const QByteArray r = radek.trimmed();
        if (r.isEmpty() || r.startsWith('#'))
            continue;
        // simplified turns tabs and runs of spaces into single spaces, so both tables split alike;
        // the second field is the mount point and the third the type.
        const QList<QByteArray> pole = r.simplified().split(' ');
        // A target that is not an absolute path, such as "none" or "swap", is skipped.
        if (pole.size() < 3 || !pole[1].startsWith('/'))
            continue;
        QString cesta = Odstranit_escape(pole[1]);
        // Trailing separators are dropped so "/mnt/x/" matches "/mnt/x", while "/" keeps its only
        // character.
        while (cesta.size() > 1 && cesta.endsWith(u'/'))
            cesta.chop(1);
        mista.push_back({cesta, QString::fromUtf8(pole[2])});
    }
    return mista;
}

// Both lists are taken once. sitove records whether any mount has a network type, so Dostupny can
// skip its search when none does.
Disky::Disky(const Pripojna_mista& m) : mista(m), pripojena(m.Pripojena()), znama(m.Znama())
{
    for (const Pripojene_misto& p : pripojena)
        sitove |= Je_sitovy(p.typ);
}

QString Disky::Koren_disku(const QString& cesta) const
{
    // Removable and network media get a folder of their own there, mounted or not.
    static const QRegularExpression vymenne(QStringLiteral("^(?:/media/[^/]+/[^/]+|/run/media/[^/]+/[^/]+|/mnt/[^/]+)"));
    // A path under a removable-media folder takes that folder even if nothing is mounted there:
    // /run/media/u/Disk/x.mkv gives /run/media/u/Disk.
    if (const QRegularExpressionMatch m = vymenne.match(cesta); m.hasMatch())
        return m.captured(0);
    // Starting from "/", only a longer mount point holding the path replaces the root, so the
    // deepest wins: with "/" and "/home" mounted, /home/u/a gives /home.
    QString koren = QStringLiteral("/");
    auto zkusit = [&](const QString& misto) {
        if (misto.size() > koren.size() && Obsahuje(misto, cesta))
            koren = misto;
    };
    for (const Pripojene_misto& m : pripojena)
        zkusit(m.cesta);
    for (const QString& m : znama)
        zkusit(m);
    return koren;
}

bool Disky::Pripojen(const QString& cesta) const
{
    const QString koren = Koren_disku(cesta);
    // Any other root must be in the current mount list, so a pattern folder or an fstab-only mount
    // point counts as disconnected until it is mounted.
    if (koren == u"/")
        return true;
    for (const Pripojene_misto& m : pripojena)
        if (m.cesta == koren)
            return true;
    return false;
}

bool Disky::Dostupny(const QString& cesta)
{
    if (!sitove)
        return true;
    // The deepest mount holding the path decides, so a local disk mounted inside a network share
    // is not probed.
    const Pripojene_misto* drzi = nullptr;
    for (const Pripojene_misto& m : pripojena)
        if (Obsahuje(m.cesta, cesta) && (!drzi || m.cesta.size() > drzi->cesta.size()))
            drzi = &m;
    if (!drzi || !Je_sitovy(drzi->typ))
        return true;
    // Each network mount point is probed at most once per Disky, so a walk over many paths on a
    // stalled disk waits for it only once.
    const auto i = odpovida.constFind(drzi->cesta);
    if (i != odpovida.constEnd())
        return *i;
    return *odpovida.insert(drzi->cesta, mista.Odpovida(drzi->cesta));
}
