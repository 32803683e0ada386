#include "reports/TFormRaportListaObiektow.h"

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikIni.h"
#include "reports/EdytorZestawow.h"

#include <QRadioButton>
#include <QVBoxLayout>
#include <variant>

namespace {
const QString kSekcja = QStringLiteral("RaportDetail");
} // namespace

TFormRaportListaObiektow::TFormRaportListaObiektow(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormRaportListaObiektow"));
    setWindowTitle(QStringLiteral("Raport lista"));
    const auto zakres = [this](const QString& tekst, const char* nazwa) {
        auto* przycisk = new QRadioButton(tekst, this);
        przycisk->setObjectName(QLatin1String(nazwa));
        return przycisk;
    };
    RadioButtonZbiorczyWszystko =
        zakres(QStringLiteral("Wszystkie"), "RadioButtonZbiorczyWszystko");
    RadioButtonZaznaczone = zakres(QStringLiteral("Zaznaczone"), "RadioButtonZaznaczone");
    RadioButtonZbiorczeFiltr =
        zakres(QStringLiteral("Pozycje spełniające warunki filtru"), "RadioButtonZbiorczeFiltr");
    RadioButtonZbiorczeFiltr->setChecked(true);
    auto* uklad = new QVBoxLayout(this);
    for (QRadioButton* przycisk :
         {RadioButtonZbiorczyWszystko, RadioButtonZaznaczone, RadioButtonZbiorczeFiltr})
        uklad->addWidget(przycisk);
}

void TFormRaportListaObiektow::OtworzRaport(bool trybListy, const QString& zestaw,
                                            const QString& kod) {
    // The set is preselected once the dialog lists the attribute sets.
    Q_UNUSED(zestaw);
    TrybListy = trybListy;
    setWindowTitle(trybListy ? QStringLiteral("Raport lista") : QStringLiteral("Raport szczegóły"));
    Zbior = gBaza ? gBaza->ZnajdzModul(kod) : nullptr;
}

void TFormRaportListaObiektow::TrybZaznaczonych(bool zaznaczone) {
    if (zaznaczone)
        RadioButtonZaznaczone->setChecked(true);
    else
        RadioButtonZbiorczeFiltr->setChecked(true);
    RadioButtonZbiorczeFiltr->setEnabled(!zaznaczone);
    RadioButtonZbiorczyWszystko->setEnabled(!zaznaczone);
    // The running number means nothing for entries picked one by one.
    if (zaznaczone)
        Szczegoly.CheckBoxDolaczNumer = false;
}

bool TFormRaportListaObiektow::PodgladJednegoObiektu(const KWModulItem& modul,
                                                     const TObiektPX& obiekt, int numer,
                                                     const QString& zestaw) {
    // The one-entry preview needs the report documents and the print preview; until they are
    // there no attribute set can be shown.
    Q_UNUSED(modul);
    Q_UNUSED(obiekt);
    Q_UNUSED(numer);
    Q_UNUSED(zestaw);
    return false;
}

void TFormRaportListaObiektow::PodgladZZestawem(KWModulItem& modul, const TObiektPX& obiekt,
                                                int numer, const QString& zestaw) {
    if (PodgladJednegoObiektu(modul, obiekt, numer, zestaw))
        return;
    if (interakcja().PytanieTakNieAnuluj(
            QStringLiteral("Uwaga"),
            QStringLiteral("Nie zdefiniowano zestawu atrybutów o nazwie [") + zestaw +
                QStringLiteral("].\r\n\r\nCzy chcesz utworzyć taki zestaw?")) != OdpowiedzTNA::Tak)
        return;
    EdytujZestawPodgladu(modul, zestaw);
    // Whatever the editor ended with: a set left empty previews as empty.
    PodgladJednegoObiektu(modul, obiekt, numer, zestaw);
}

void TFormRaportListaObiektow::EdytujZestawPodgladu(KWModulItem& modul, const QString& zestaw) {
    if (!m_edytorZestawow)
        return;
    // A set that could not be written was shown as such; the editor still opens on the type.
    m_edytorZestawow->UtworzZestawAtrybutow(&modul, zestaw);
    m_edytorZestawow->OtworzZestawyAtrybutow(1, &modul, zestaw);
    m_edytorZestawow->PokazEdytorZestawow();
}

QString TFormRaportListaObiektow::EdytujZestawy(const QString& zestaw) {
    KWModulItem* modul = Zbior && gBaza ? gBaza->ZnajdzModul(Zbior->Code) : nullptr;
    if (!m_edytorZestawow || !modul)
        return zestaw;
    m_edytorZestawow->OtworzZestawyAtrybutow(0, modul, zestaw);
    m_edytorZestawow->PokazEdytorZestawow();
    return m_edytorZestawow->ZestawPoZamknieciu();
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
