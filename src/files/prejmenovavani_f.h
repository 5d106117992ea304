#pragma once
// The progress window "Přejmenovávání" of the renaming worker, with "Přerušit" (off while the
// last film is renamed) and the finishing window "Dokončování".

#include "zaklad/okno_ulohy_f.h"

class Prejmenovavani_f : public Okno_ulohy_f {
    Q_OBJECT
public:
    Prejmenovavani_f(Beh_ulohy& beh, QWidget* rodic);

protected:
    // Stopping a run starts the bar again; the worker ends after the film in hand.
    void reject() override;
};
