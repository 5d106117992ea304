/*
 * Builds the print page on a restartable job. The constructor gives the job three steps: copy the
 * current input into z, build and write the page, then emit hotovo with the result. The job's end
 * signal is passed on as skonceno.
 */
#include "output/ttisk.h"

#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"

QString Soubor_tisku()
{
    return Datova_slozka() + QStringLiteral("tisk.htm");
}

Ttisk::Ttisk(std::function<Zadani_tisku()> zad, QObject* rodic)
    : QObject(rodic), zadani(std::move(zad)),
      uloha([this] { z = zadani(); }, [this] { Generovat(); }, [this] { emit hotovo(zapsano); })
{
    connect(&uloha, &Opakovatelna_uloha::skonceno, this, &Ttisk::skonceno);
}

void Ttisk::Generovat()
{
    const int celkem = int(z.filmy.size());
    // The callback reports each finished film and returns false once a restart or an abort has
    // been asked for.
    const QString stranka = Vytvorit_stranku_tisku(Rozdelit_sablonu_tisku(Pripravit_sablonu_tisku()), z.dalsi_udaje,
                                                   z.volby, z.filmy, [this, celkem](int hotovo) {
                                                       emit prubeh(hotovo, celkem);
                                                       return !uloha.Pozadovano();
                                                   });
    // Nothing is written while a restart or an abort is pending, so a dropped page never
    // overwrites the file.
    zapsano = !uloha.Pozadovano() && Zapsat_cely_soubor(Soubor_tisku(), stranka.toUtf8());
}
