/*
 * Puts the location search on a repeatable job in three steps. The first step reads the request on
 * the GUI thread. The second walks the tree on the worker with the job's pending-request test as
 * its stop test. The third hands the folders back.
 */
#include "files/tnova_umisteni.h"

#include "files/nova_umisteni.h"

Tnova_umisteni::Tnova_umisteni(std::function<Zadani()> z, QObject* rodic)
    : QObject(rodic), zadani(std::move(z)),
      uloha(
          [this] {
              // hledane is filled here, before the worker step reads it, so a restart always
              // searches what the dialog holds now.
              hledane = zadani();
              emit zahajeno();
          },
          [this] {
              vysledek = Najit_umisteni(
                  hledane.koren, hledane.polozky, [this] { return uloha.Pozadovano(); },
                  [this](int procenta) { emit prubehZmenen(procenta); });
          },
          [this] {
              if (vysledek)
                  emit nalezeno(*vysledek);
          })
{
    connect(&uloha, &Opakovatelna_uloha::skonceno, this, &Tnova_umisteni::skonceno);
}
