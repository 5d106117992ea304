#pragma once
// Where a path's disk is mounted, for the rule "only when the disk is connected": the root of a
// path's drive is the folder its removable or network disk is mounted on (/media/<user>/<disk>,
// /run/media/<user>/<disk>, /mnt/<disk>, or a mount point the system knows); the disk counts as
// connected only while that folder is mounted. A mounted network disk that does not answer is
// not waited for: its paths are neither there nor missing.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct Pripojene_misto {
    QString cesta;  // the mount point, without a trailing separator ("/" for the root)
    QString typ;    // the file system type ("ext4", "nfs4", "cifs" ...)
};

// What the system says about its mounts. The program installs the implementation over
// /proc/self/mounts and /etc/fstab; tests install their own.
class Pripojna_mista {
public:
    virtual ~Pripojna_mista() = default;
    // What is mounted now.
    virtual std::vector<Pripojene_misto> Pripojena() const = 0;
    // Mount points the system is configured to have, mounted or not.
    virtual QStringList Znama() const = 0;
    // A mounted network file system answers within a few seconds.
    virtual bool Odpovida(const QString& misto) const = 0;
};

// The installed implementation (the system's until something else is installed).
const Pripojna_mista& pripojna_mista();
void Nastavit_pripojna_mista(const Pripojna_mista* p);

// A snapshot of the mounts for one walk over many paths (a file check, a scan): each mount point
// is looked up once, and a network disk is asked whether it answers once.
class Disky {
public:
    explicit Disky(const Pripojna_mista& mista = pripojna_mista());

    // The root of the path's drive: the removable-media folder it lies under, else the deepest
    // known or mounted mount point holding it, else "/".
    QString Koren_disku(const QString& cesta) const;
    // The root of the path's drive is mounted ("/" always is).
    bool Pripojen(const QString& cesta) const;
    // The path may be looked at without waiting: it is not on a network disk that does not answer.
    bool Dostupny(const QString& cesta);

private:
    const Pripojna_mista& mista;
    std::vector<Pripojene_misto> pripojena;
    QStringList znama;
    bool sitove = false;            // some mounted disk is a network one
    QHash<QString, bool> odpovida;  // by mount point
};

// The mount points of a mounts table in the format of /proc/self/mounts and /etc/fstab
// (escapes such as "\040" for a space resolved); comments and "none"/"swap" targets skipped.
std::vector<Pripojene_misto> Precist_tabulku_pripojeni(const QByteArray& obsah);
