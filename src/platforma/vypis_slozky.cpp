/*
 * Lists a folder with opendir and readdir and passes each file or folder entry to the callback as
 * it is read. The listing's own type is used where it gives one, and fstatat is called only for
 * links and for entries whose type the file system leaves unknown.
 */
#include "platforma/vypis_slozky.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace {

// Deleter for the unique_ptr, so the listing is closed on every return path.
struct Zavrit_slozku {
    void operator()(DIR* d) const { ::closedir(d); }
};

}  // namespace

bool Vypsat_slozku(const QString& slozka, const std::function<void(const QString&, Druh_polozky)>& polozka)
{
    const std::unique_ptr<DIR, Zavrit_slozku> d(::opendir(QFile::encodeName(slozka).constData()));
    if (!d)
        return false;
    // The open folder's descriptor lets fstatat look up an entry by its bare name, with no full
    // path built.
    const int fd = ::dirfd(d.get());
    while (const dirent* e = ::readdir(d.get())) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        unsigned char typ = e->d_type;
        bool odkaz = typ == DT_LNK;
        // Only a link, or a file system that gives no types, needs a look at the entry itself.
        if (odkaz || typ == DT_UNKNOWN) {
            struct stat s;
            // With no type given, a stat that does not follow links tells whether the entry is
            // itself a link.
            if (typ == DT_UNKNOWN && ::fstatat(fd, n, &s, AT_SYMLINK_NOFOLLOW) == 0)
                odkaz = S_ISLNK(s.st_mode);
            // This stat follows links; a broken link or an entry removed since the listing fails
            // here and is skipped.
            if (::fstatat(fd, n, &s, 0) != 0)
                continue;
            typ = S_ISDIR(s.st_mode) ? DT_DIR : S_ISREG(s.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (typ == DT_DIR)
            polozka(QFile::decodeName(n), odkaz ? Druh_polozky::odkaz_na_slozku : Druh_polozky::slozka);
        else if (typ == DT_REG)
            polozka(QFile::decodeName(n), Druh_polozky::soubor);
    }
    return true;
}
