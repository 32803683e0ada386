// The backup window's restore of a data file and of media files, the deletion of copies and the
// clean-up of the account.

#include "model/Liczby.h"
#include "online/Backuonlineapi.h"
#include "online/TBackupOnlineForm.h"
#include "online/TBackupOnlineFormTeksty.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Lokalizacja.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

enum KolumnaKopii { KolUkryta, KolLp, KolNazwa, KolUwagi, KolData, KolRozmiar };
// The row's remote name and its size in bytes, kept as values of the row itself.
constexpr int RolaNazwy = Qt::UserRole;
constexpr int RolaRozmiaru = Qt::UserRole + 1;

bool CzyAdresSieciowy(const QString& sciezka) {
    return sciezka.startsWith(QStringLiteral("http"), Qt::CaseInsensitive) ||
           sciezka.startsWith(QStringLiteral("ftp"), Qt::CaseInsensitive);
}

// The part `n` of a text cut at each "#", empty when there are fewer parts.
QStringView CzescNazwy(QStringView tekst, int n) {
    qsizetype poczatek = 0;
    for (; n > 0; --n) {
        const qsizetype krzyzyk = tekst.indexOf(u'#', poczatek);
        if (krzyzyk < 0)
            return {};
        poczatek = krzyzyk + 1;
    }
    const qsizetype koniec = tekst.indexOf(u'#', poczatek);
    return tekst.mid(poczatek, koniec < 0 ? tekst.size() - poczatek : koniec - poczatek);
}

// A row of the copies list. It holds the copy's remote name, time and size, and makes the
// texts shown from them when they are first asked for: the view asks only for the rows it
// shows, and an account of thousands of copies is not decoded and formatted row by row at every
// refresh. What it gives for each column and role is what the texts set on a plain row gave.
class WierszKopii : public QTreeWidgetItem {
public:
    static constexpr int Typ = QTreeWidgetItem::UserType + 1;

    WierszKopii() : QTreeWidgetItem(Typ) {}

    void Ustaw(const QString& nazwa, const BackupFileInfo& info) {
        m_nazwa = nazwa;
        m_czas = info.modifytime;
        m_rozmiar = info.size;
        // Made again from these when next asked for.
        m_teksty = {};
        m_tekstRozmiaru.clear();
    }
    void UstawLp(int lp) { m_lp = lp; }

    QVariant data(int kolumna, int rola) const override {
        if (rola == Qt::DisplayRole || rola == Qt::EditRole) {
            switch (kolumna) {
            case KolLp:
                if (m_lp > 0) // given by the sort
                    return QString::number(m_lp);
                break;
            case KolNazwa:
                return Opis().nazwa;
            case KolUwagi:
                return Opis().uwagi;
            case KolData:
                return m_czas;
            case KolRozmiar:
                if (m_tekstRozmiaru.isNull())
                    m_tekstRozmiaru = FormatujLiczbe(std::round(m_rozmiar / 1024.0 * 100) / 100, 2);
                return m_tekstRozmiaru;
            default:
                break;
            }
        } else if (rola == Qt::TextAlignmentRole && kolumna == KolRozmiar) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        } else if (kolumna == KolUkryta && rola == RolaNazwy) {
            return m_nazwa;
        } else if (kolumna == KolUkryta && rola == RolaRozmiaru) {
            return m_rozmiar;
        }
        return QTreeWidgetItem::data(kolumna, rola);
    }

private:
    struct Teksty {
        QString nazwa;
        QString uwagi;
    };
    // The name is "code#base64(name#remarks)"; each part is read in place. The name shown is
    // never null once made ("?" at the least), which tells the texts were made.
    const Teksty& Opis() const {
        if (m_teksty.nazwa.isNull()) {
            const QString opis = ZBase64(CzescNazwy(m_nazwa, 1));
            const QStringView nazwaKopii = CzescNazwy(opis, 0);
            m_teksty.nazwa = nazwaKopii.isEmpty()               ? QStringLiteral("?")
                             : nazwaKopii.size() == opis.size() ? opis
                                                                : nazwaKopii.toString();
            m_teksty.uwagi = CzescNazwy(opis, 1).toString();
        }
        return m_teksty;
    }

    QString m_nazwa;
    QString m_czas;
    double m_rozmiar = 0;
    int m_lp = 0;
    mutable Teksty m_teksty;          // null until first asked for
    mutable QString m_tekstRozmiaru; // likewise
};

QString EtykietaWiersza(const QTreeWidgetItem* w) {
    return (w->text(KolNazwa) + u' ' + w->text(KolUwagi)).trimmed();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Copies of the data file

void TBackupOnlineForm::WypelnijListeKopii() {
    // The last refresh's rows are taken out and filled anew, so none of them has to be deleted
    // and made again, only those left over. Every row of this list is a WierszKopii.
    QList<QTreeWidgetItem*> stare = ListViewKopie->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> wiersze;
    if (KontoOdczytane) {
        for (const auto& kopia : kopieTejBazy()) {
            const auto& [nazwa, info] = *kopia;
            auto* w = stare.isEmpty() ? new WierszKopii : static_cast<WierszKopii*>(stare.takeLast());
            w->Ustaw(nazwa, info);
            wiersze << w;
        }
    }
    qDeleteAll(stare);
    // The newest first, as a click on the date would sort them; sorted before they go in, so
    // the list takes them once.
    posortujKopie(KolData, true, std::move(wiersze));
    // Widths from the first rows: thousands of copies must not be measured one by one.
    ListViewKopie->header()->setResizeContentsPrecision(100);
    for (int k = KolLp; k < KolRozmiar; ++k)
        ListViewKopie->resizeColumnToContents(k);
    ListViewKopieSelectItem();
}

void TBackupOnlineForm::ListViewKopieSelectItem() {
    const qsizetype n = ListViewKopie->selectedItems().size();
    ButtonWczytaj->setEnabled(n == 1);
    ButtonUsun->setEnabled(n >= 1);
}

void TBackupOnlineForm::ListViewKopieColumnClick(int kolumna) {
    bool malejaco = false;
    if (kolumna < 0) {
        kolumna = KolData;
        malejaco = true;
    } else if (kolumna == KolUkryta || kolumna == KolLp) {
        return;
    } else {
        malejaco = kolumna == m_kolumnaSortowania && !m_sortMalejaco;
    }
    posortujKopie(kolumna, malejaco);
}

void TBackupOnlineForm::posortujKopie(int kolumna, bool malejaco) {
    posortujKopie(kolumna, malejaco, ListViewKopie->invisibleRootItem()->takeChildren());
}

void TBackupOnlineForm::posortujKopie(int kolumna, bool malejaco, QList<QTreeWidgetItem*> wiersze) {
    m_kolumnaSortowania = kolumna;
    m_sortMalejaco = malejaco;
    // Each row's key is read once, not at every comparison.
    struct Wiersz {
        QTreeWidgetItem* wiersz;
        QString tekst;
        double rozmiar;
    };
    std::vector<Wiersz> klucze;
    klucze.reserve(size_t(wiersze.size()));
    for (QTreeWidgetItem* w : std::as_const(wiersze)) {
        if (kolumna == KolRozmiar)
            klucze.push_back({w, QString(), w->data(KolUkryta, RolaRozmiaru).toDouble()});
        else
            klucze.push_back({w, w->text(kolumna), 0});
    }
    auto porownaj = [kolumna](const Wiersz& a, const Wiersz& b) -> int {
        switch (kolumna) {
        case KolRozmiar:
            return a.rozmiar < b.rozmiar ? -1 : (a.rozmiar > b.rozmiar ? 1 : 0);
        case KolData:
            return QString::compare(a.tekst, b.tekst);
        default:
            return PorownajTeksty(a.tekst, b.tekst);
        }
    };
    std::stable_sort(klucze.begin(), klucze.end(), [&](const Wiersz& a, const Wiersz& b) {
        const int w = porownaj(a, b);
        return malejaco ? w > 0 : w < 0;
    });
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        wiersze[i] = klucze[size_t(i)].wiersz;
        static_cast<WierszKopii*>(wiersze[i])->UstawLp(int(i + 1));
    }
    ListViewKopie->addTopLevelItems(wiersze);
    ListViewKopie->header()->setSortIndicatorShown(true);
    ListViewKopie->header()->setSortIndicator(kolumna,
                                              malejaco ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TBackupOnlineForm::ButtonWczytajClick() {
    if (Zajety || !KontoOdczytane)
        return;
    const QList<QTreeWidgetItem*> zaznaczone = ListViewKopie->selectedItems();
    if (zaznaczone.size() != 1)
        return;
    const QString etykieta = EtykietaWiersza(zaznaczone.first());
    const QString nazwaZdalna = zaznaczone.first()->data(KolUkryta, RolaNazwy).toString();
    if (interakcja().PytanieTakNieAnuluj(
            QStringLiteral("Uwaga"), QStringLiteral("Czy chcesz wczytać dane z wybranej kopii [") +
                                         etykieta + QStringLiteral("]?")) != OdpowiedzTNA::Tak)
        return;
    // The copy's plain bytes are checked against the hash it was sent with: without a MAC a
    // damaged copy may still decrypt, and it would take the place of the data file.
    const auto element = ElementyNaSerwerze.find(nazwaZdalna);
    const QString hash = element != ElementyNaSerwerze.end() ? element->second.hash : QString();
    const double rozmiar = element != ElementyNaSerwerze.end() ? element->second.size : 0;
    if (hash.isEmpty() &&
        interakcja().PytanieZPrzyciskami(
            QStringLiteral("Uwaga"),
            QStringLiteral("Serwis nie podał sumy kontrolnej kopii [") + etykieta +
                QStringLiteral("], więc nie można sprawdzić, czy kopia nie jest uszkodzona.\n"
                               "Czy mimo to wczytać dane z tej kopii?"),
            {QStringLiteral("Tak"), QStringLiteral("Nie")}) != 0)
        return;
    TWaitCursor klepsydra;
    zacznijPrace(1, true);
    QDir().mkpath(FolderTymczasowy);
    PlikTymczasowy = QDir(FolderTymczasowy).filePath(QUuid::createUuid().toString());
    bool ok = PobierzPlik(Email, Pin, Token, Haslo, nazwaZdalna, hash, PlikTymczasowy, QString(),
                          rozmiar, [this] { return m_przerwij; });
    if (ok && !CzyPoprawnyXML(PlikTymczasowy, QStringLiteral("Database"))) {
        // Only a catalogue may be put in place of the database file.
        ok = false;
        KomunikatKopii = TekstyKopii::UszkodzonyPlik + etykieta;
    }
    zakonczPrace();
    if (ok) {
        DodajDoLogu(KomunikatKopii);
        Odtworzono = true;
        accept();
        return;
    }
    QFile::remove(PlikTymczasowy);
    PlikTymczasowy.clear();
    DodajDoLogu(QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [") + etykieta + u']',
                KomunikatKopii);
}

void TBackupOnlineForm::ButtonUsunClick() {
    if (Zajety)
        return;
    // Names and labels taken now: the list is rebuilt afterwards.
    QList<QPair<QString, QString>> doUsuniecia;
    for (int i = 0; i < ListViewKopie->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = ListViewKopie->topLevelItem(i);
        if (w->isSelected())
            doUsuniecia.append({w->data(KolUkryta, RolaNazwy).toString(), EtykietaWiersza(w)});
    }
    if (doUsuniecia.isEmpty())
        return;
    if (interakcja().PytanieTakNieAnuluj(
            QStringLiteral("Uwaga"),
            QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone kopie [%1]")
                .arg(doUsuniecia.size())) != OdpowiedzTNA::Tak)
        return;
    zacznijPrace(int(doUsuniecia.size()), true);
    int usuniete = 0;
    for (const auto& [nazwa, etykieta] : doUsuniecia) {
        if (!UsunPlikDanych(Email, Pin, Token, nazwa)) {
            DodajDoLogu(QStringLiteral("Wystąpił błąd podczas usuwania pliku [") + etykieta + u']',
                        KomunikatKopii);
            break;
        }
        DodajDoLogu(QStringLiteral("Plik zotał usunięty [") + etykieta + u']');
        ++usuniete;
        ProgressBarKopia->setValue(usuniete);
        if (czyPrzerwano())
            break;
    }
    zakonczPrace();
    if (usuniete > 0)
        OdswiezKonto(false);
}

void TBackupOnlineForm::ButtonPorzadkujClick() {
    if (Zajety)
        return;
    TWaitCursor klepsydra;
    if (!CzyDaneKontaKompletne())
        return;
    if (UsunNieuzywanePlikiZSerwera(Email, Pin, Token))
        interakcja().PokazKomunikat(KomunikatKopii);
    else
        interakcja().PokazOstrzezenie(KomunikatKopii);
    OdswiezKonto(true);
}

// ---------------------------------------------------------------------------------------------
// Media files

void TBackupOnlineForm::DodajPlikDoOdtworzenia(int rodzaj, TPlikM* wlasciciel,
                                               const QString& sciezka, const QString& etykieta,
                                               const QString& oczekiwanyHash) {
    const QString s = sciezka.trimmed();
    if (s.isEmpty() || CzyAdresSieciowy(s) || oczekiwanyHash.isEmpty())
        return;
    if (QFileInfo(sciezka).isFile() && HashPliku(sciezka) == oczekiwanyHash)
        return;
    KolejkaPlikow.push_back(
        {sciezka, BackupFileInfo(oczekiwanyHash, etykieta, rodzaj, wlasciciel)});
}

void TBackupOnlineForm::WypelnijListePlikowDoOdtworzenia() {
    ListViewPlikiDoOdtworzenia->clear();
    if (KontoOdczytane) {
        QList<QTreeWidgetItem*> wiersze;
        for (const PlikWKolejce& p : KolejkaPlikow) {
            auto* w = new QTreeWidgetItem;
            w->setText(0, QString::number(wiersze.size() + 1));
            w->setText(1, ElementyNaSerwerze.contains(p.info.hash)
                              ? QStringLiteral("do pobrania")
                              : QStringLiteral("brak kopii na serwerze"));
            w->setText(2, p.info.label);
            w->setText(3, p.sciezka);
            w->setData(0, Qt::UserRole, p.info.hash);
            wiersze << w;
        }
        ListViewPlikiDoOdtworzenia->addTopLevelItems(wiersze);
        for (int k = 0; k < 3; ++k)
            ListViewPlikiDoOdtworzenia->resizeColumnToContents(k);
    }
    ButtonOdtworzPliki->setEnabled(ListViewPlikiDoOdtworzenia->topLevelItemCount() > 0);
}

void TBackupOnlineForm::OdtworzPliki() {
    if (Zajety)
        return;
    QString folderZastepczy;
    if (CheckBoxImportujDoDomyslnegoFolderu->isChecked()) {
        if (!QFileInfo(FolderMultimediow).isDir()) {
            interakcja().PokazOstrzezenie(KomunikatBrakFolderu);
            return;
        }
        folderZastepczy = FolderMultimediow;
    }
    const QString powiedziano = OdswiezKonto(true);
    QCoreApplication::processEvents();
    if (!KontoOdczytane) {
        if (powiedziano != KomunikatKontaNieodczytanego())
            interakcja().PokazOstrzezenie(KomunikatKontaNieodczytanego());
        return;
    }
    const int liczba = int(KolejkaPlikow.size());
    zacznijPrace(liczba, true);
    DodajDoLogu(TekstyKopii::Kreski);
    DodajDoLogu(QStringLiteral("Rozpoczęto odtwarzanie plików z kopii online"));
    int bledy = 0;
    bool przerwano = false;
    // The queue is walked by copies: a notification may empty it.
    const std::vector<PlikWKolejce> kolejka = KolejkaPlikow;
    for (int j = 1; j <= liczba; ++j) {
        const PlikWKolejce& p = kolejka[size_t(j - 1)];
        const QString numer = QStringLiteral("Plik %1 / %2").arg(j).arg(liczba);
        if (!ElementyNaSerwerze.contains(p.info.hash)) {
            DodajDoLogu(numer, p.sciezka);
            DodajDoLogu(TekstyKopii::Status, QStringLiteral("Brak kopii pliku na serwerze"));
        } else {
            const bool ok = PobierzPlik(
                Email, Pin, Token, Haslo, p.info.hash, p.info.hash, p.sciezka, folderZastepczy,
                ElementyNaSerwerze.at(p.info.hash).size, [this] { return m_przerwij; });
            DodajDoLogu(numer, p.sciezka);
            if (ok) {
                if (ZapisanoWInnymMiejscu && m_powiadomienie)
                    m_powiadomienie(2, p.info.kind, p.info.owner, ZapisanyJako);
                DodajDoLogu(TekstyKopii::Status, KomunikatKopii);
            } else {
                ++bledy;
                DodajDoLogu(TekstyKopii::StatusBledu, KomunikatKopii);
            }
        }
        przerwano = czyPrzerwano();
        ProgressBarKopia->setValue(j);
        if (przerwano || bledy >= 3)
            break;
    }
    zakonczPrace();
    DodajDoLogu(TekstyKopii::Kreski);
    DodajDoLogu(przerwano   ? TekstyKopii::Przerwano
                : bledy > 0 ? TekstyKopii::Blad
                            : TekstyKopii::Poprawnie);
    if (m_powiadomienie) {
        KolejkaPlikow.clear();
        m_powiadomienie(1, 0, nullptr, QString());
    }
    OdswiezKonto(false);
}
