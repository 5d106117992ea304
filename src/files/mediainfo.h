#pragma once
// The MediaInfo library (the system's libmediainfo), loaded at run time through its C interface
// and kept loaded for the rest of the run. Paths reach it as wide strings, which it converts
// through the C library's character type (UTF-8, set at start).

#include <QString>

// Loads the library and binds its functions, once per run; true when it is loaded. A failed
// attempt is made again on the next call. KINOTRAX_MEDIAINFO, when set, names the library file
// to load instead of the system's.
bool Nacist_mediainfo();

// Ensuring the library before an operation that needs it: loads it, and while it cannot be
// loaded asks whether to try again. False when the user gave up; the operation then does nothing.
bool Zajistit_mediainfo();

// One handle of the library, used by the thread that made it (each worker makes its own).
class Mediainfo {
public:
    enum class Proud { obecny = 0, video = 1, zvuk = 2 };

    // The library's handle is made by the first Otevrit that finds the library loaded.
    Mediainfo();
    ~Mediainfo();
    Mediainfo(const Mediainfo&) = delete;
    Mediainfo& operator=(const Mediainfo&) = delete;

    // Opens a regular file; a FIFO, a device or a folder is never handed over (reading a FIFO
    // or a device could block for ever). False when nothing was opened.
    bool Otevrit(const QString& cesta);
    void Zavrit();

    // The full text report of the open file ("" when none is open).
    QString Zprava() const;
    // One value as text, looked up by the parameter's name ("" when there is none).
    QString Hodnota(Proud proud, int cislo, const QString& parametr) const;

private:
    void* h = nullptr;
    bool otevreno = false;
};
