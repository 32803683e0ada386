// The import dialog's export page: the chosen collection types with their entries and files go
// to the online catalogue service.

#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/OpisAtr.h"
#include "model/RodzajeDokumentow.h"
#include "model/UTILStrStrList.h"
#include "model/Zmienneglobalne.h"
#include "platform/AdresyUslug.h"
#include "platform/Http_manager.h"
#include "platform/Interakcja.h"
#include "platform/PisarzJSON.h"
#include "platform/Powloka.h"
#include "platform/Skroty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString kHasloSerwisu = QStringLiteral("kawenu");

// A file up to this size is held in memory between its hash and its upload; a larger one is read
// from the disk twice rather than held whole.
constexpr qint64 kPlikWPamieci = 16 * 1024 * 1024;
// The entries, the one being sent among them, whose files are made ready ahead (the bytes held
// stay under PlikiZawczasu's ceiling all the same). The thread is woken once for half of them:
// every waking of a thread gone idle slows the quick requests beside it (docs/decisions.md).
constexpr size_t kWpisowZawczasu = 64;
// How often the window paints and reads its events while the export runs.
constexpr qint64 kMalowanieCoMs = 100;

} // namespace

// The files of the entries to come, hashed and read on a thread of their own while the requests
// of the current entry go: a quick service answers a request in less time than a picture takes
// to hash. The files are taken in the order they were queued; one skipped (an entry whose upload
// failed) is dropped. Done work held for later stays under a ceiling of bytes, so a run of large
// files is not read into memory far ahead of its sending.
class PlikiZawczasu {
public:
    PlikiZawczasu() : m_watek([this] { Pracuj(); }) {}
    ~PlikiZawczasu() {
        {
            std::lock_guard blokada(m_mutex);
            m_koniec = true;
        }
        m_praca.notify_all();
        m_watek.join();
    }
    PlikiZawczasu(const PlikiZawczasu&) = delete;
    PlikiZawczasu& operator=(const PlikiZawczasu&) = delete;

    void Dodaj(const QStringList& sciezki) {
        if (sciezki.isEmpty())
            return;
        {
            std::lock_guard blokada(m_mutex);
            for (const QString& s : sciezki)
                m_kolejka.push_back(std::make_shared<Zadanie>(Zadanie{s}));
        }
        m_praca.notify_all();
    }

    // The file's hash and bytes, made ahead when it was queued, else now (a file larger than
    // what is held in memory among others).
    PlikZeSkrotem Wez(const QString& sciezka) {
        std::unique_lock blokada(m_mutex);
        const auto it = std::find_if(m_kolejka.begin(), m_kolejka.end(),
                                     [&](const auto& z) { return z->sciezka == sciezka; });
        if (it == m_kolejka.end()) {
            blokada.unlock();
            return Sha256IBajtyPliku(sciezka, kPlikWPamieci);
        }
        const std::shared_ptr<Zadanie> zadanie = *it;
        // The thread is woken only when it may be waiting for the bytes held to go down, not
        // for every file taken.
        const bool bylPulap = m_trzymane >= NajwiecejZawczasu;
        while (m_kolejka.front() != zadanie)
            Zdejmij();
        if (bylPulap)
            m_praca.notify_all();
        m_gotowe.wait(blokada, [&] { return zadanie->gotowe; });
        const bool jestPulap = m_trzymane >= NajwiecejZawczasu;
        Zdejmij();
        if (jestPulap)
            m_praca.notify_all();
        if (zadanie->pominiete) {
            blokada.unlock();
            return Sha256IBajtyPliku(sciezka, kPlikWPamieci);
        }
        return std::move(zadanie->wynik);
    }

private:
    // Done work held at most: beyond it the thread waits for the sending to catch up.
    static constexpr qint64 NajwiecejZawczasu = 64 * 1024 * 1024;

    struct Zadanie {
        QString sciezka;
        bool rozpoczete = false;
        bool gotowe = false;
        bool pominiete = false; // not a file, or larger than what is made ahead
        PlikZeSkrotem wynik{};
    };

    // The queue's first task leaves it; its bytes no longer count once it is done.
    void Zdejmij() {
        if (m_kolejka.front()->gotowe)
            m_trzymane -= m_kolejka.front()->wynik.bajty.size();
        m_kolejka.pop_front();
    }

    std::shared_ptr<Zadanie> Nastepne() {
        for (const auto& z : m_kolejka)
            if (!z->rozpoczete)
                return z;
        return nullptr;
    }

    void Pracuj() {
        std::unique_lock blokada(m_mutex);
        for (;;) {
            std::shared_ptr<Zadanie> zadanie;
            m_praca.wait(blokada, [&] {
                return m_koniec || (m_trzymane < NajwiecejZawczasu && (zadanie = Nastepne()));
            });
            if (m_koniec)
                return;
            zadanie->rozpoczete = true;
            blokada.unlock();
            // Only a file of a size held in memory: a stopped export must not wait for a film
            // hashed ahead.
            const QFileInfo info(zadanie->sciezka);
            const bool pominiete = !info.isFile() || info.size() > kPlikWPamieci;
            PlikZeSkrotem wynik =
                pominiete ? PlikZeSkrotem{} : Sha256IBajtyPliku(zadanie->sciezka, kPlikWPamieci);
            blokada.lock();
            zadanie->pominiete = pominiete;
            zadanie->wynik = std::move(wynik);
            zadanie->gotowe = true;
            // A task dropped while it was made holds nothing in the queue.
            if (std::find(m_kolejka.begin(), m_kolejka.end(), zadanie) != m_kolejka.end())
                m_trzymane += zadanie->wynik.bajty.size();
            m_gotowe.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_praca;  // the thread waits for work, or for the held bytes to go down
    std::condition_variable m_gotowe; // the sending waits for a file the thread is making
    std::deque<std::shared_ptr<Zadanie>> m_kolejka;
    qint64 m_trzymane = 0;
    bool m_koniec = false;
    std::thread m_watek;
};

namespace {

// The files of an entry made ready ahead: its pictures, then its documents, those on this disk
// (which of them are files of a size held in memory, the thread sees for itself).
QStringList PlikiZawczasuObiektu(const TObiektPX& obiekt) {
    QStringList wynik;
    for (const std::vector<TPlikM>* pliki : {&obiekt.Zdjecia, &obiekt.Dokumenty})
        for (const TPlikM& plik : *pliki) {
            if (CzyAdresURL(plik))
                continue;
            QString sciezka = PelnaSciezkaPliku(plik, true);
            if (!sciezka.isEmpty())
                wynik.append(std::move(sciezka));
        }
    return wynik;
}

// The service takes the fields in its own order: the list's key order (capitals first).
PolaHttp PolaWKolejnosci(const UTILStrStrList& lista) {
    PolaHttp pola;
    pola.reserve(lista.Liczba());
    for (int i = 0; i < lista.Liczba(); ++i)
        pola.append({lista.Klucz(i), lista.WartoscNaPozycji(i)});
    return pola;
}

// The files of a list that this run knows on the server, or, for documents, web links.
QString PlikiJson(const std::vector<TPlikM>& pliki, const QStringList& skroty, bool linki) {
    PisarzJSON json;
    json.PoczatekTablicy();
    for (size_t i = 0; i < pliki.size(); ++i) {
        const TPlikM& plik = pliki[i];
        const QString skrot = skroty.value(static_cast<qsizetype>(i));
        QString adres;
        if (!skrot.isEmpty())
            adres = skrot;
        else if (linki && CzyAdresURL(plik))
            adres = PelnaSciezkaPliku(plik, true);
        if (adres.isEmpty())
            continue;
        json.PoczatekObiektu();
        json.Pole(QStringLiteral("File"), adres);
        json.Pole(QStringLiteral("Name"), plik.Nazwa);
        json.KoniecObiektu();
    }
    json.KoniecTablicy();
    return json.WynikTekst();
}

// The entry's values but its name, description and tags; the currency after a priced value.
QString WartosciJson(const TObiektPX& obiekt) {
    PisarzJSON json;
    json.PoczatekObiektu();
    for (const TDaneAtr* w : obiekt.Wartosci) {
        if (w->NumerAtrybutu >= 1 && w->NumerAtrybutu <= 3)
            continue;
        if (w->Tekst.isEmpty())
            continue;
        const QString numer = QString::number(w->NumerAtrybutu);
        json.Pole(QStringLiteral("F_") + numer, w->Tekst);
        if (w->CzyWaluta())
            json.Pole(QStringLiteral("F_W_") + numer, w->Waluta());
    }
    json.KoniecObiektu();
    return json.WynikTekst();
}

} // namespace

QString TFormImportCSV::KontoSerwisu() {
    return QStringLiteral("eksport@halvane.example");
}

QString TFormImportCSV::AdresRejestracji() const {
    return HostSerwisu + QStringLiteral("/register.php");
}

QWidget* TFormImportCSV::zbudujStroneEksportu() {
    HostSerwisu = AdresUslugi(UslugaSieciowa::KatalogOnline);

    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);

    auto* gora = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Wybierz zbiory, które chcesz eksportować:"), strona);
    CheckListBoxZbiory = new QListWidget(strona);
    CheckListBoxZbiory->setObjectName(QStringLiteral("CheckListBoxZbiory"));
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(13);
    CheckListBoxZbiory->setFont(czcionka);
    lewa->addWidget(label1);
    lewa->addWidget(CheckListBoxZbiory, 1);
    gora->addLayout(lewa, 1);

    auto* prawa = new QVBoxLayout;
    auto* grupa =
        new QGroupBox(QStringLiteral(" Dane dostępowe do serwisu Tessaro Online "), strona);
    auto* siatka = new QGridLayout(grupa);
    AdvEdit1 = new QLineEdit(grupa);
    AdvEdit2 = new QLineEdit(grupa);
    AdvEdit2->setEchoMode(QLineEdit::Password);
    siatka->addWidget(new QLabel(QStringLiteral("Login"), grupa), 0, 0);
    siatka->addWidget(AdvEdit1, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Hasło"), grupa), 1, 0);
    siatka->addWidget(AdvEdit2, 1, 1);
    LabelZalozKonto = new QLabel(
        QStringLiteral("Nie masz konta? <a href=\"%1\">Załóż teraz</a>").arg(AdresRejestracji()),
        grupa);
    LabelZalozKonto->setObjectName(QStringLiteral("LabelZalozKonto"));
    LabelZalozKonto->setAlignment(Qt::AlignCenter);
    LabelZalozKonto->setTextFormat(Qt::RichText);
    LabelZalozKonto->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
    connect(LabelZalozKonto, &QLabel::linkActivated, this,
            [](const QString& adres) { OtworzLubPowiedz(adres); });
    siatka->addWidget(LabelZalozKonto, 2, 0, 1, 2);
    prawa->addWidget(grupa);
    Button3 = new QPushButton(QStringLiteral("Eksportuj dane"), strona);
    Button3->setObjectName(QStringLiteral("Button3"));
    prawa->addWidget(Button3);
    prawa->addStretch(1);
    gora->addLayout(prawa, 1);
    uklad->addLayout(gora, 1);

    auto* postep = new QGridLayout;
    LabelZb = new QLabel(QStringLiteral("Zbiory:"), strona);
    ProgressBarZb = new QProgressBar(strona);
    LabelOb = new QLabel(QStringLiteral("Obiekty:"), strona);
    ProgressBarOb = new QProgressBar(strona);
    ButtonPrzerwij = new QPushButton(QStringLiteral("Przerwij"), strona);
    ButtonPrzerwij->setObjectName(QStringLiteral("ButtonPrzerwij"));
    postep->addWidget(LabelZb, 0, 0);
    postep->addWidget(ProgressBarZb, 0, 1);
    postep->addWidget(LabelOb, 1, 0);
    postep->addWidget(ProgressBarOb, 1, 1);
    postep->addWidget(ButtonPrzerwij, 0, 2, 2, 1);
    uklad->addLayout(postep);

    uklad->addWidget(new QLabel(QStringLiteral("Komunikacja z serwerem:"), strona));
    ListBoxLog = new QListWidget(strona);
    ListBoxLog->setObjectName(QStringLiteral("ListBoxLog"));
    // One line per item: the list then lays out thousands of lines without measuring each, which
    // otherwise made the log cost more than the requests of a large export.
    ListBoxLog->setUniformItemSizes(true);
    uklad->addWidget(ListBoxLog, 1);

    connect(Button3, &QPushButton::clicked, this, &TFormImportCSV::Button3Click);
    connect(ButtonPrzerwij, &QPushButton::clicked, this, &TFormImportCSV::ButtonPrzerwijClick);
    pokazPostepEksportu(false);
    return strona;
}

void TFormImportCSV::pokazPostepEksportu(bool widoczny) {
    for (QWidget* w : std::initializer_list<QWidget*>{LabelZb, ProgressBarZb, LabelOb,
                                                      ProgressBarOb, ButtonPrzerwij})
        w->setVisible(widoczny);
}

void TFormImportCSV::przygotujStroneEksportu() {
    // While an export runs its list and progress are in use.
    if (TrwaEksport)
        return;
    CheckListBoxZbiory->clear();
    for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
        const KWModulItem* modul = gBaza->Modul(i);
        if (!modul->ZbiorUzytkownika)
            continue;
        auto* pozycja = new QListWidgetItem(modul->Name, CheckListBoxZbiory);
        pozycja->setFlags(pozycja->flags() | Qt::ItemIsUserCheckable);
        pozycja->setCheckState(Qt::Unchecked);
        pozycja->setData(Qt::UserRole, modul->Code);
    }
    pokazPostepEksportu(false);
}

void TFormImportCSV::DopiszLog(const QString& linia) {
    ListBoxLog->addItem(linia);
    // While an export runs, the list is scrolled where the window paints: scrolling lays out
    // every line of the list at once, and after each of thousands of lines it cost more than the
    // requests.
    if (!TrwaEksport)
        ListBoxLog->scrollToBottom();
}

void TFormImportCSV::ButtonPrzerwijClick() {
    if (!TrwaEksport)
        return;
    m_przerwijEksport = true;
    DopiszLog(QStringLiteral("Eksport został przerwany!"));
    pokazPostepEksportu(false);
}

bool TFormImportCSV::ZalogujDoSerwisu(bool logowac) {
    PlikiNaSerwerze.clear();
    UTILStrStrList pola;
    pola.Dodaj(QStringLiteral("action"), QStringLiteral("login"));
    pola.Dodaj(QStringLiteral("username"), KontoSerwisu());
    pola.Dodaj(QStringLiteral("password"), kHasloSerwisu);
    QStringList pliki;
    TokenSerwisu = WyslijFormularz(HostSerwisu, SciezkaSerwisu, PolaWKolejnosci(pola), &pliki,
                                   QStringLiteral("account.items"));
    if (TokenSerwisu.isEmpty()) {
        // A reply that never came says nothing itself: the user still learns why nothing moved.
        const QString komunikat = OstatniKomunikat.isEmpty()
                                      ? QStringLiteral("Błąd połączenia z serwerem!")
                                      : OstatniKomunikat;
        interakcja().PokazOstrzezenie(komunikat);
        if (logowac)
            DopiszLog(QStringLiteral("Logowanie: ") + komunikat);
        return false;
    }
    PlikiNaSerwerze.reserve(pliki.size());
    for (const QString& skrot : std::as_const(pliki))
        PlikiNaSerwerze.insert(skrot.toLower());
    if (logowac)
        DopiszLog(QStringLiteral("Logowanie: Użytkownik został zalogowany."));
    return true;
}

QByteArray TFormImportCSV::atrybutyZbioruJson(const KWModulItem& modul) const {
    PisarzJSON json;
    json.PoczatekTablicy();
    for (int i = 0; i < modul.LiczbaAtrybutow(); ++i) {
        const TOpisAtr& a = *modul.Atrybut(i);
        json.PoczatekObiektu();
        json.Pole(QStringLiteral("ID"), a.ID);
        json.Pole(QStringLiteral("Name"), a.Name);
        if (!a.Group.isEmpty())
            json.Pole(QStringLiteral("Group"), a.Group);
        json.Pole(QStringLiteral("Type"), a.Type);
        json.Pole(QStringLiteral("Precision"), a.Precision);
        json.Pole(QStringLiteral("Align"), a.Align);
        if (a.Lookup != 0)
            json.Pole(QStringLiteral("Lookup"), a.Lookup);
        if (a.MemoNumLines != 3)
            json.Pole(QStringLiteral("MemoNumLines"), a.MemoNumLines);
        if (a.Unique != 0)
            json.Pole(QStringLiteral("Unique"), a.Unique);
        if (a.Dictionary != 0)
            json.Pole(QStringLiteral("Dictionary"), a.Dictionary);
        const QString slownik = a.DictionaryValue.join(QStringLiteral("\r\n")).trimmed();
        if (!slownik.isEmpty())
            json.Pole(QStringLiteral("DictionaryValue"), slownik);
        const std::pair<const char*, int> skladowe[] = {{"ComplexAtr1", a.ComplexAtr1},
                                                        {"ComplexAtr2", a.ComplexAtr2},
                                                        {"ComplexAtr3", a.ComplexAtr3}};
        for (const auto& [nazwa, numer] : skladowe)
            if (numer != -1)
                json.Pole(QString::fromLatin1(nazwa), numer);
        if (a.Common)
            json.Pole(QStringLiteral("Common"), 1);
        if (a.SubTitle)
            json.Pole(QStringLiteral("SubTitle"), 1);
        json.KoniecObiektu();
    }
    json.KoniecTablicy();
    return json.Wynik();
}

bool TFormImportCSV::WyslijSzablonZbioru(const KWModulItem& modul) {
    UTILStrStrList pola;
    pola.Dodaj(QStringLiteral("action"), QStringLiteral("addtemplate"));
    pola.Dodaj(QStringLiteral("username"), KontoSerwisu());
    pola.Dodaj(QStringLiteral("token"), TokenSerwisu);
    pola.Dodaj(QStringLiteral("Name"), modul.Name);
    pola.Dodaj(QStringLiteral("NameSingle"), modul.NameSingle);
    pola.Dodaj(QStringLiteral("ModulID"), modul.ModulID);
    pola.Dodaj(QStringLiteral("Status"), QStringLiteral("1"));
    pola.Dodaj(QStringLiteral("Attributes"), QString::fromUtf8(atrybutyZbioruJson(modul)));
    WyslijFormularz(HostSerwisu, SciezkaSerwisu, PolaWKolejnosci(pola));
    if (OstatniStatus == u"OK")
        return true;
    DopiszLog(QStringLiteral("Tworzenie zbioru: ") + OstatniKomunikat);
    return false;
}

QString TFormImportCSV::WyslijPlikDoSerwisu(const PlikZeSkrotem& plik, const QString& sciezka,
                                            const QString& nazwa) {
    const QString& skrot = plik.skrot;
    if (skrot.isEmpty()) {
        // The line after this one speaks of the server; say first that the fault is the disk's.
        DopiszLog(QStringLiteral("Plik [") + nazwa +
                  QStringLiteral("] Nie można odczytać pliku: ") + sciezka);
        return QString();
    }
    if (PlikiNaSerwerze.contains(skrot))
        return skrot;
    UTILStrStrList pola;
    pola.Dodaj(QStringLiteral("action"), QStringLiteral("addfile"));
    pola.Dodaj(QStringLiteral("username"), KontoSerwisu());
    pola.Dodaj(QStringLiteral("token"), TokenSerwisu);
    pola.Dodaj(QStringLiteral("filehash"), skrot);
    WyslijFormularzZPlikiem(HostSerwisu, SciezkaSerwisu, PolaWKolejnosci(pola), sciezka, skrot,
                            plik.wPamieci ? &plik.bajty : nullptr);
    if (OstatniStatus == u"OK")
        return skrot;
    DopiszLog(QStringLiteral("Plik [") + nazwa + QStringLiteral("] Status: ") + OstatniKomunikat);
    return QString();
}

bool TFormImportCSV::WyslijPlikiObiektu(TObiektPX& obiekt, QStringList& skrotyZdjec,
                                        QStringList& skrotyDokumentow) {
    skrotyZdjec.clear();
    skrotyDokumentow.clear();
    int wyslane = 0;
    for (auto [pliki, skroty] : {std::pair{&obiekt.Zdjecia, &skrotyZdjec},
                                 std::pair{&obiekt.Dokumenty, &skrotyDokumentow}}) {
        for (TPlikM& plik : *pliki) {
            skroty->append(QString());
            if (CzyAdresURL(plik))
                continue;
            const QString sciezka = PelnaSciezkaPliku(plik, true);
            if (sciezka.isEmpty())
                continue;
            // A file of a usual size is read once: hashed, then sent from memory. One that was
            // hashed is a regular file; only one that could not be read is asked of the system:
            // what is not a file is passed over, a file that cannot be read fails the entry.
            const PlikZeSkrotem dane =
                m_zawczasu ? m_zawczasu->Wez(sciezka) : Sha256IBajtyPliku(sciezka, kPlikWPamieci);
            if (dane.skrot.isEmpty() && !QFileInfo(sciezka).isFile())
                continue;
            const QString skrot = WyslijPlikDoSerwisu(dane, sciezka, plik.Nazwa);
            if (skrot.isEmpty())
                return false;
            // The record keeps a hash it has: the cloud backup restores a file by it, and a
            // file that could not be read now must not lose it.
            plik.Skrot = skrot;
            skroty->last() = skrot;
            ++wyslane;
        }
    }
    DopiszLog(QStringLiteral("Eksport plików: wysłano ") + QString::number(wyslane));
    return true;
}

bool TFormImportCSV::WyslijObiekt(TObiektPX& obiekt) {
    QStringList skrotyZdjec;
    QStringList skrotyDokumentow;
    if (!WyslijPlikiObiektu(obiekt, skrotyZdjec, skrotyDokumentow)) {
        DopiszLog(QStringLiteral("Eksport plików: Błąd wysyłania plików na serwer!"));
        return false;
    }
    const KWModulItem* modul = gBaza->ZnajdzModul(obiekt.KOD);
    UTILStrStrList pola;
    pola.Dodaj(QStringLiteral("action"), QStringLiteral("addobject"));
    pola.Dodaj(QStringLiteral("username"), KontoSerwisu());
    pola.Dodaj(QStringLiteral("token"), TokenSerwisu);
    pola.Dodaj(QStringLiteral("ModulID"), modul ? modul->ModulID : QString());
    pola.Dodaj(QStringLiteral("ObjectID"), obiekt.ObjectID);
    pola.Dodaj(QStringLiteral("Name"), obiekt.WartoscSurowa(1));
    pola.Dodaj(QStringLiteral("Description"), obiekt.WartoscSurowa(2));
    pola.Dodaj(QStringLiteral("Status"), QStringLiteral("1"));
    pola.Dodaj(QStringLiteral("Tags"), obiekt.WartoscSurowa(3));
    pola.Dodaj(QStringLiteral("Attributes"), WartosciJson(obiekt));
    pola.Dodaj(QStringLiteral("Pictures"), PlikiJson(obiekt.Zdjecia, skrotyZdjec, false));
    pola.Dodaj(QStringLiteral("Documents"), PlikiJson(obiekt.Dokumenty, skrotyDokumentow, true));
    WyslijFormularz(HostSerwisu, SciezkaSerwisu, PolaWKolejnosci(pola));
    if (OstatniStatus == u"OK")
        return true;
    DopiszLog(QStringLiteral("Błąd: ") + OstatniKomunikat);
    return false;
}

void TFormImportCSV::Button3Click() {
    if (TrybOkna == 10 && TrwaEksport) {
        interakcja().PokazOstrzezenie(QStringLiteral("Trwa eksport danych!"));
        return;
    }
    ListBoxLog->clear();
    TrwaEksport = true;
    m_przerwijEksport = false;
    const auto naKoniec = qScopeGuard([this] { ListBoxLog->scrollToBottom(); });
    if (!ZalogujDoSerwisu(true)) {
        TrwaEksport = false;
        return;
    }
    gBaza->PrzeliczObiektyZbiorow();
    pokazPostepEksportu(true);
    ProgressBarZb->setValue(0);
    ProgressBarOb->setValue(0);
    ProgressBarZb->setMaximum(CheckListBoxZbiory->count());

    // Between requests the window repaints and "Przerwij" gets through, ten times a second: a
    // local or fast service answers in well under a millisecond, and painting the log and the
    // bars after every entry cost more than sending it. Each painting of the log and the bars
    // also hands its fills to Qt's threads and wakes them, which in a quick run cost a tenth of
    // the window's time at 30 ms; a tenth of a second is still no wait for the eye or the hand.
    // The entries' bar and the log's scrolling follow at those moments too: a bar repaints
    // itself at once when its value moves.
    int licznik = 0; // the entries of the current type so far
    const auto pokazPostep = [this, &licznik] {
        if (licznik > 0)
            ProgressBarOb->setValue(licznik);
        ListBoxLog->scrollToBottom();
    };
    QElapsedTimer odMalowania;
    const auto przerwano = [this, &odMalowania, &pokazPostep] {
        if (!odMalowania.isValid() || odMalowania.elapsed() >= kMalowanieCoMs) {
            pokazPostep();
            QCoreApplication::processEvents();
            odMalowania.start();
        }
        return m_przerwijEksport;
    };
    PlikiZawczasu zawczasu;
    PlikiZawczasu* const poprzednie = std::exchange(m_zawczasu, &zawczasu);
    const auto bezZawczasu = qScopeGuard([this, poprzednie] { m_zawczasu = poprzednie; });
    bool przerwany = false;
    TObiektyPX& obiekty = *gBaza->Obiekty;
    for (int i = 0; i < CheckListBoxZbiory->count() && !przerwany; ++i) {
        const QListWidgetItem* pozycja = CheckListBoxZbiory->item(i);
        if (pozycja->checkState() != Qt::Checked)
            continue;
        const KWModulItem* modul = gBaza->ZnajdzModul(pozycja->data(Qt::UserRole).toString());
        if (!modul)
            continue;
        licznik = 0;
        ProgressBarZb->setValue(i + 1);
        ProgressBarOb->setMaximum(std::max(modul->LiczbaObiektow, 0));
        DopiszLog(QStringLiteral("Eksport zbioru: ") + modul->Name);
        if (przerwano()) {
            przerwany = true;
            break;
        }
        WyslijSzablonZbioru(*modul);
        // The entries of the type.
        const auto nastepny = [&](int od) {
            while (od < obiekty.Liczba(false) && obiekty.Obiekt(od, false)->KOD != modul->Code)
                ++od;
            return od;
        };
        // The entries to send, in order, from the one being sent on; the files of the next go
        // ahead of it: the thread then works in runs instead of waking for every entry, and the
        // sending seldom waits for it. Refilled by halves.
        std::deque<int> kolejne;
        int doKolejki = nastepny(0);
        const auto dolej = [&] {
            QStringList pliki;
            while (doKolejki < obiekty.Liczba(false) && kolejne.size() < kWpisowZawczasu) {
                pliki += PlikiZawczasuObiektu(*obiekty.Obiekt(doKolejki, false));
                kolejne.push_back(doKolejki);
                doKolejki = nastepny(doKolejki + 1);
            }
            if (!pliki.isEmpty())
                zawczasu.Dodaj(pliki);
        };
        dolej();
        while (!kolejne.empty()) {
            TObiektPX* obiekt = obiekty.Obiekt(kolejne.front(), false);
            if (przerwano()) {
                przerwany = true;
                break;
            }
            ++licznik;
            DopiszLog(QStringLiteral("Obiekt: ") + QString::number(licznik) +
                      QStringLiteral(" - ") + obiekt->WartoscWyswietlana(1));
            kolejne.pop_front();
            if (kolejne.size() <= kWpisowZawczasu / 2)
                dolej();
            WyslijObiekt(*obiekt);
        }
        pokazPostep();
    }
    if (!przerwany)
        DopiszLog(QStringLiteral("Eksport został zakończony poprawnie."));
    TrwaEksport = false;
    m_przerwijEksport = false;
    pokazPostepEksportu(false);
}
