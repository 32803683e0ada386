#include "reports/TFormRaportListaObiektow.h"

#include "platform/PlikIni.h"

#include <variant>

namespace {
const QString kSekcja = QStringLiteral("RaportDetail");
} // namespace

TFormRaportListaObiektow::TFormRaportListaObiektow(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormRaportListaObiektow"));
}

bool TFormRaportListaObiektow::OpcjeRaportuSzczegolowego(PlikIni& plik, bool czytaj) {
    UstawieniaRaportuSzczegolowego& s = Szczegoly;
    struct Flaga {
        const char* klucz;
        bool* pole;
    };
    struct Liczba {
        const char* klucz;
        int* pole;
    };
    // In the order the dialog reads and writes them.
    const std::variant<Flaga, Liczba> opcje[] = {
        Flaga{"CheckBoxUzyjZZestawu", &s.CheckBoxUzyjZZestawu},
        Flaga{"CheckBoxPokazAtrDwieKolumny", &s.CheckBoxPokazAtrDwieKolumny},
        Flaga{"CheckBoxGenerujPodtytul", &s.CheckBoxGenerujPodtytul},
        Flaga{"CheckBoxDrukujZdjecia", &s.CheckBoxDrukujZdjecia},
        Liczba{"AdvComboBoxZdjecieGlowneForma", &s.AdvComboBoxZdjecieGlowneForma},
        Flaga{"CheckBoxZdjecieGlowneMultiple", &s.CheckBoxZdjecieGlowneMultiple},
        Liczba{"AdvEditImageMaxH", &s.AdvEditImageMaxH},
        Flaga{"CheckBoxDrukujDokumenty", &s.CheckBoxDrukujDokumenty},
        Flaga{"CheckBoxDolaczNumer", &s.CheckBoxDolaczNumer},
        Flaga{"CheckBoxNowaStrona", &s.CheckBoxNowaStrona},
        Flaga{"CheckBoxPokazKrawedzie", &s.CheckBoxPokazKrawedzie},
    };
    PlikIni::Partia partia(plik);
    bool zapisano = true;
    for (const auto& opcja : opcje) {
        if (const auto* f = std::get_if<Flaga>(&opcja)) {
            const QString klucz = QLatin1String(f->klucz);
            if (czytaj)
                *f->pole = plik.CzytajLogiczna(kSekcja, klucz, *f->pole);
            else
                zapisano = plik.ZapiszLogiczna(kSekcja, klucz, *f->pole) && zapisano;
        } else if (const auto* l = std::get_if<Liczba>(&opcja)) {
            const QString klucz = QLatin1String(l->klucz);
            if (czytaj)
                *l->pole = plik.CzytajLiczbe(kSekcja, klucz, *l->pole);
            else
                zapisano = plik.ZapiszLiczbe(kSekcja, klucz, *l->pole) && zapisano;
        }
    }
    return partia.Zakoncz() && zapisano;
}
