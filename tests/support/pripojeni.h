#pragma once
// Mount points made up by a test: installed while the object lives.

#include "platforma/pripojna_mista.h"

class Falesna_pripojna_mista : public Pripojna_mista {
public:
    Falesna_pripojna_mista() { Nastavit_pripojna_mista(this); }
    ~Falesna_pripojna_mista() override { Nastavit_pripojna_mista(nullptr); }

    std::vector<Pripojene_misto> pripojena{{QStringLiteral("/"), QStringLiteral("ext4")}};
    QStringList znama;
    QStringList neodpovidajici;     // network mounts that do not answer
    mutable QStringList dotazovane;  // the mount points asked whether they answer, in order

    std::vector<Pripojene_misto> Pripojena() const override { return pripojena; }
    QStringList Znama() const override { return znama; }
    bool Odpovida(const QString& misto) const override
    {
        dotazovane << misto;
        return !neodpovidajici.contains(misto);
    }
};
