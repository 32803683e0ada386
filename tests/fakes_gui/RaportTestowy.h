#pragma once

#include "reports/TFormRaportListaObiektow.h"

#include <QList>
#include <QString>
#include <vector>

// The report dialog with the one-entry preview played by a test: it records each call and
// answers as scripted (false when nothing is left). `dostepny` stands for a dialog that can
// preview.
class RaportTestowy : public TFormRaportListaObiektow {
public:
    struct Wywolanie {
        const KWModulItem* modul;
        const TObiektPX* obiekt;
        int numer;
        QString zestaw;
    };
    bool PodgladJednegoObiektu(const KWModulItem& modul, const TObiektPX& obiekt, int numer,
                               const QString& zestaw) override {
        wywolania.push_back({&modul, &obiekt, numer, zestaw});
        return !wyniki.isEmpty() && wyniki.takeFirst();
    }
    bool PodgladJednegoDostepny() const override { return dostepny; }

    std::vector<Wywolanie> wywolania;
    QList<bool> wyniki;
    bool dostepny = false;
};
