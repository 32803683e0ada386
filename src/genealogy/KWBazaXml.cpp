#include "genealogy/KWBaza.h"
#include "genealogy/TekstyGenealogii.h"
#include "model/Multimedia.h"
#include "platform/DokumentXML.h"
#include "platform/Rownolegle.h"

#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Whether the bytes at `a` begin with those of `b`. Names and keys are a few bytes long: compared
// inline, without a call. `a` may end at a zero before that: the zero differs from the byte of
// `b` there, which holds none, and stops the comparison.
bool ZaczynaSieOd(const char* a, std::string_view b) {
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Numbers of texts given as bytes, each the count of texts before it. Looked up by a view of
// the parser's bytes, without a copy of them.
struct SkrotBajtow {
    using is_transparent = void;
    size_t operator()(std::string_view bajty) const {
        return std::hash<std::string_view>{}(bajty);
    }
};
using NumeryBajtow = std::unordered_map<std::string, int, SkrotBajtow, std::equal_to<>>;

// The number of the bytes, -1 when they have none.
int ZnajdzBajty(const NumeryBajtow& numery, std::string_view bajty) {
    const auto it = numery.find(bajty);
    return it != numery.end() ? it->second : -1;
}

// The number of the bytes, the next one when they are new.
int NumerBajtow(NumeryBajtow& numery, std::string_view bajty) {
    if (const int numer = ZnajdzBajty(numery, bajty); numer >= 0)
        return numer;
    const int numer = static_cast<int>(numery.size());
    numery.emplace(bajty, numer);
    return numer;
}

// A copy of the text with characters of its own, for one thread: threads that each hold their
// own copy count its holders without waiting on each other.
QString WlasnaKopia(const QString& tekst) {
    return tekst.isEmpty() ? tekst : QString(tekst.constData(), tekst.size());
}

// The texts of one load by their bytes. Names, places and values recur across a tree (a few
// hundred first names and surnames among tens of thousands of persons), and a text shares its
// storage when copied: each distinct text is made once and every person holding it shares it, so
// that reading and later freeing a large tree costs a block per distinct text rather than one per
// field of each person.
class PulaTekstow {
public:
    QString Tekst(const char* bajty) { return teksty_[Numer(bajty)]; }
    // This pool's copy of a place shared by the whole load, made on first use. Threads reading
    // side by side then count the holders of their own copies: counting those of one text from
    // every thread at once made them wait on each other.
    QString Wlasna(qsizetype i, const QList<QString>& miejsca) {
        if (wlasne_.empty())
            wlasne_.resize(size_t(miejsca.size()));
        // A null text is one not made yet (a null place is made again each time: it costs
        // nothing to copy).
        QString& wlasna = wlasne_[size_t(i)];
        if (wlasna.isNull())
            wlasna = WlasnaKopia(miejsca.at(i));
        return wlasna;
    }
    // The text's number in this pool, the same for the same bytes.
    size_t Numer(const char* bajty) {
        const auto i = static_cast<size_t>(NumerBajtow(indeks_, bajty));
        if (i == teksty_.size())
            teksty_.push_back(QString::fromUtf8(bajty));
        return i;
    }
    // The given names as the reader joins first and second (null when absent): the pair's text,
    // made once.
    QString Imiona(const char* pierwsze, const char* drugie) {
        const auto numer = [this](const char* w) {
            return w ? quint64{Numer(w)} + 1 : 0;
        };
        const quint64 klucz = numer(pierwsze) << 32 | numer(drugie);
        if (const auto it = pary_.find(klucz); it != pary_.end())
            return it->second;
        const QString imiona =
            Przytnij((pierwsze ? Tekst(pierwsze) : QString()) + u' ' + Tekst(drugie));
        pary_.emplace(klucz, imiona);
        return imiona;
    }

private:
    NumeryBajtow indeks_;
    std::vector<QString> teksty_;
    std::unordered_map<quint64, QString> pary_;
    std::vector<QString> wlasne_;
};

// The attribute names one kind of element is read by, each with a slot of its own. An element's
// attributes go into their slots in one pass, each name found by a hash of its bytes, so that a
// person's fifty reads no longer compare names with every attribute the person has.
class TabelaNazw {
public:
    int Dodaj(std::string_view nazwa) {
        const int slot = NumerBajtow(indeks_, nazwa);
        if (slot == static_cast<int>(nazwy_.size()))
            nazwy_.emplace_back(nazwa);
        return slot;
    }
    int Slot(std::string_view nazwa) const { return ZnajdzBajty(indeks_, nazwa); }
    size_t Rozmiar() const { return nazwy_.size(); }
    const std::string& Nazwa(int slot) const { return nazwy_[static_cast<size_t>(slot)]; }

private:
    std::vector<std::string> nazwy_;
    NumeryBajtow indeks_;
};

// Attributes numbered from 1 (prefix, number, suffix: "ROD_2", "DZI_3_ADOP"), whose count an
// attribute of the element gives.
struct Numerowane {
    std::string_view prefiks;
    std::string_view sufiks;
};

// The name's bytes are those of the text, compared inline: names are a few characters long and
// a call to measure the name first cost more than the comparison. XML names hold no NUL.
bool TeSameBajty(const std::string& tekst, const char* nazwa) {
    return ZaczynaSieOd(nazwa, tekst) && nazwa[tekst.size()] == '\0';
}

// The number of a numbered name: digits only, no leading zero, within an int; else 0.
int NumerNazwy(std::string_view nazwa, const Numerowane& rodzaj) {
    if (nazwa.size() <= rodzaj.prefiks.size() + rodzaj.sufiks.size() ||
        !nazwa.starts_with(rodzaj.prefiks) || !nazwa.ends_with(rodzaj.sufiks))
        return 0;
    const std::string_view cyfry = nazwa.substr(
        rodzaj.prefiks.size(), nazwa.size() - rodzaj.prefiks.size() - rodzaj.sufiks.size());
    if (cyfry.front() == '0')
        return 0;
    qint64 numer = 0;
    for (const char c : cyfry) {
        if (c < '0' || c > '9')
            return 0;
        numer = numer * 10 + (c - '0');
        if (numer > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(numer);
}

QByteArray NazwaNumerowana(std::string_view prefiks, int numer) {
    return QByteArray(prefiks.data(), static_cast<qsizetype>(prefiks.size())) +
           QByteArray::number(numer);
}

// The attributes of one element, taken from the parser once and sorted into the slots of its
// kind's name table. One object serves every element of a kind. The first of two attributes of
// one name counts.
class AtrybutyElementu {
public:
    AtrybutyElementu(const TabelaNazw& tabela, PulaTekstow& pula, QString nazwaElementu,
                     std::initializer_list<Numerowane> numerowane = {})
        : tabela_(tabela), pula_(pula), element_(std::move(nazwaElementu)), rodzaje_(numerowane),
          numery_(rodzaje_.size()), numerowany_(tabela.Rozmiar(), false),
          wartosci_(tabela.Rozmiar(), nullptr) {
        // A name of the table is looked at as a numbered one only if it is one.
        for (size_t slot = 0; slot < tabela.Rozmiar(); ++slot)
            for (const Numerowane& rodzaj : rodzaje_)
                if (NumerNazwy(tabela.Nazwa(static_cast<int>(slot)), rodzaj))
                    numerowany_[slot] = true;
    }

    void Wczytaj(const WezelXML& wezel) {
        wezel.AtrybutySurowe(surowe_);
        // Only the slots the element before filled are emptied: an element fills a few of its
        // kind's many names.
        for (const int slot : ustawione_)
            wartosci_[size_t(slot)] = nullptr;
        ustawione_.clear();
        for (auto& lista : numery_)
            lista.clear();
        for (qsizetype p = 0; p < surowe_.size(); ++p) {
            const AtrybutSurowyXML& a = surowe_[p];
            const Rozpoznana& r = Rozpoznaj(static_cast<size_t>(p), a.nazwa);
            if (r.slot >= 0 && !wartosci_[size_t(r.slot)]) {
                wartosci_[size_t(r.slot)] = a.wartosc;
                ustawione_.push_back(r.slot);
            }
            for (const auto& [rodzaj, numer] : r.numery)
                numery_[size_t(rodzaj)].append({numer, a.wartosc});
        }
    }

    const char* Znajdz(int slot) const { return wartosci_[size_t(slot)]; }
    // The slots the element fills, in the order of its attributes.
    const std::vector<int>& Ustawione() const { return ustawione_; }

    void Tekst(int slot, QString& cel) const {
        if (const char* w = Znajdz(slot))
            cel = pula_.Tekst(w);
    }
    void Data(int slot, KWData& cel) const {
        const char* w = Znajdz(slot);
        if (!w)
            return;
        // The stored form is a few ASCII characters: read where it lies, without a text of it.
        char16_t znaki[24];
        size_t n = 0;
        for (; w[n] && n < std::size(znaki) && static_cast<unsigned char>(w[n]) < 0x80; ++n)
            znaki[n] = static_cast<unsigned char>(w[n]);
        if (w[n])
            cel.ZZapisu(QString::fromUtf8(w));
        else
            cel.ZZapisu(QStringView(znaki, static_cast<qsizetype>(n)));
    }
    // False, with the reason in `blad`, when the attribute is present and no whole number.
    bool Liczba(int slot, int& cel, QString& blad) const {
        const char* w = Znajdz(slot);
        if (!w || CzytajLiczbe(std::string_view(w), cel))
            return true;
        blad = BladLiczby(QByteArray::fromStdString(tabela_.Nazwa(slot)), w);
        return false;
    }
    // The values, as whole numbers, of the numbered attributes of one kind without a suffix
    // (see Numery) that the count in the attribute of slot `liczba` takes in, but those whose
    // number `pomin` tells to leave out. False, with the reason in `blad`, when the count or a
    // value is present and no whole number.
    template <typename Pomin>
    bool LiczbyNumerowane(int liczba, size_t rodzaj, QVarLengthArray<int, 8>& cel, QString& blad,
                          Pomin pomin) const {
        int ile = 0;
        if (!Liczba(liczba, ile, blad))
            return false;
        for (const auto& [i, wartosc] : Numery(rodzaj, ile)) {
            if (pomin(i))
                continue;
            int numer = -1;
            if (!CzytajLiczbe(std::string_view(wartosc), numer)) {
                blad = BladLiczby(NazwaNumerowana(rodzaje_[rodzaj].prefiks, i), wartosc);
                return false;
            }
            cel.append(numer);
        }
        return true;
    }
    QString BladLiczby(const QByteArray& nazwa, const char* wartosc) const {
        return QStringLiteral("Element %1, atrybut %2: „%3” nie jest liczbą całkowitą.")
            .arg(element_, QString::fromLatin1(nazwa), QString::fromUtf8(wartosc));
    }

    // The numbers i (1 ≤ i ≤ n) of the numbered attributes of one kind that the element has,
    // ascending, each with the value of its first attribute. The count in the file only bounds
    // them: the numbers come from the attributes present, so a huge count costs nothing.
    QVarLengthArray<std::pair<int, const char*>, 8> Numery(size_t rodzaj, int n) const {
        QVarLengthArray<std::pair<int, const char*>, 8> wynik;
        for (const auto& para : numery_[rodzaj])
            if (para.first <= n)
                wynik.append(para);
        // A few numbers, mostly in order already: sorted in place, keeping the file's order of
        // one number (the first counts).
        for (qsizetype i = 1; i < wynik.size(); ++i)
            for (qsizetype j = i; j > 0 && wynik[j - 1].first > wynik[j].first; --j)
                std::swap(wynik[j - 1], wynik[j]);
        wynik.erase(std::unique(wynik.begin(), wynik.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    wynik.end());
        return wynik;
    }
    // The value of the first numbered attribute of that kind and number, null when none.
    const char* Numerowany(size_t rodzaj, int numer) const {
        for (const auto& [i, w] : numery_[rodzaj])
            if (i == numer)
                return w;
        return nullptr;
    }

private:
    // What an attribute name means to this kind of element: its slot (-1: none) and the kinds
    // of numbered attributes it is one of, with its number.
    struct Rozpoznana {
        std::string nazwa;
        int slot = -1;
        QVarLengthArray<std::pair<int, int>, 2> numery;
    };

    // The elements of a file keep one order of attributes, so the name found at a position in
    // the element before is compared first, and only a name not seen there is looked up.
    const Rozpoznana& Rozpoznaj(size_t pozycja, const char* nazwa) {
        if (pozycja < rozpoznane_.size() && TeSameBajty(rozpoznane_[pozycja].nazwa, nazwa))
            return rozpoznane_[pozycja];
        if (pozycja >= rozpoznane_.size())
            rozpoznane_.resize(pozycja + 1);
        Rozpoznana& r = rozpoznane_[pozycja];
        r.nazwa = nazwa;
        r.slot = tabela_.Slot(r.nazwa);
        r.numery.clear();
        if (r.slot < 0 || numerowany_[size_t(r.slot)])
            for (size_t k = 0; k < rodzaje_.size(); ++k)
                if (const int numer = NumerNazwy(r.nazwa, rodzaje_[k]))
                    r.numery.append({static_cast<int>(k), numer});
        return r;
    }

    const TabelaNazw& tabela_;
    PulaTekstow& pula_;
    QString element_;
    std::vector<Numerowane> rodzaje_;
    std::vector<QVarLengthArray<std::pair<int, const char*>, 8>> numery_;
    std::vector<bool> numerowany_;
    AtrybutySuroweXML surowe_;
    std::vector<const char*> wartosci_;
    std::vector<int> ustawione_;
    std::vector<Rozpoznana> rozpoznane_;
};

WezelXML KorzenBazy(const DokumentXML& dokument) {
    WezelXML genealogiczny;
    for (WezelXML w = dokument.WezelDokumentu().PierwszyElement(); w; w = w.NastepnyElement()) {
        const QString nazwa = w.Nazwa();
        if (nazwa == u"BazaKW8")
            return w;
        if (nazwa == u"BazaKWGeno" && !genealogiczny)
            genealogiczny = w;
    }
    return genealogiczny;
}

bool ElementONazwie(const WezelXML& w, const char* nazwa) {
    return w.Rodzaj() == RodzajWezlaXML::Element && std::strcmp(w.NazwaSurowa(), nazwa) == 0;
}

// The element children of that name; false from `f` stops.
template <typename F> void DlaDzieci(const WezelXML& lista, const char* nazwa, F&& f) {
    for (WezelXML w = lista.PierwszyElement(); w; w = w.NastepnyElement())
        if (std::strcmp(w.NazwaSurowa(), nazwa) == 0)
            if (!f(w))
                return;
}

// The element children of that name, in order.
std::vector<WezelXML> Elementy(const WezelXML& lista, const char* nazwa) {
    std::vector<WezelXML> wynik;
    DlaDzieci(lista, nazwa, [&wynik](const WezelXML& w) {
        wynik.push_back(w);
        return true;
    });
    return wynik;
}

// Keeps the element children of that name, in order.
void ZostawElementy(std::vector<WezelXML>& wezly, const char* nazwa) {
    std::erase_if(wezly, [nazwa](const WezelXML& w) { return !ElementONazwie(w, nazwa); });
}

// What one thread keeps while it reads its runs of records of one kind: its own pool of texts
// and its own attribute reader.
struct CzytelnikRekordow {
    PulaTekstow pula;
    AtrybutyElementu a;
    CzytelnikRekordow(const TabelaNazw& nazwy, QString element,
                      std::initializer_list<Numerowane> numerowane)
        : a(nazwy, pula, std::move(element), numerowane) {}
};

// Records read by one thread at a time: enough that a thread's start and its own texts cost
// little beside them, few enough that a busy machine's late thread holds up little.
constexpr qsizetype kRekordowWKawalku = 1024;

// Records 0..n-1 of one kind, read in runs side by side. `nowyCzytelnik()` makes what a thread
// keeps while it reads (a run takes one that no other run holds, made when none is free, so that
// a thread's pool serves all of its runs); `czytaj(czytelnik, p, rekord, blad)` reads
// record p, false with the reason when it cannot. The records are made empty beforehand, on the
// calling thread, and each run fills its own.
template <typename Rekord, typename Czytelnik, typename NowyCzytelnik, typename CzytajRekord>
class Rekordy {
public:
    Rekordy(qsizetype n, NowyCzytelnik nowyCzytelnik, CzytajRekord czytaj)
        : pierwszyBlad(n), n_(n), rekordy_(n), dane_(rekordy_.data()),
          nowy_(std::move(nowyCzytelnik)), czytaj_(std::move(czytaj)) {}
    Rekordy(const Rekordy&) = delete;
    Rekordy& operator=(const Rekordy&) = delete;

    qsizetype Liczba() const { return n_; }

    // Reads records od..doKonca-1; the first that cannot be read ends the run, and the records
    // after it stay empty.
    void Czytaj(qsizetype od, qsizetype doKonca) {
        std::unique_ptr<Czytelnik> czytelnik = Wez();
        for (qsizetype p = od; p < doKonca; ++p) {
            QString bladRekordu;
            if (!czytaj_(*czytelnik, p, dane_[p], bladRekordu)) {
                const std::lock_guard zamek(straz_);
                if (p < pierwszyBlad) {
                    pierwszyBlad = p;
                    blad = bladRekordu;
                }
                break;
            }
        }
        zrobione_ += doKonca - od;
        const std::lock_guard zamek(straz_);
        wolni_.push_back(std::move(czytelnik));
    }

    // Once every run is done: all n records, also those after the first fault.
    QList<Rekord> Lista() {
        Q_ASSERT(zrobione_ == n_);
        return std::exchange(rekordy_, {});
    }

    // The position of the first record that could not be read (n: none), with its reason.
    qsizetype pierwszyBlad;
    QString blad;

private:
    std::unique_ptr<Czytelnik> Wez() {
        {
            const std::lock_guard zamek(straz_);
            if (!wolni_.empty()) {
                std::unique_ptr<Czytelnik> c = std::move(wolni_.back());
                wolni_.pop_back();
                return c;
            }
        }
        return nowy_();
    }

    const qsizetype n_;
    // Filled side by side through `dane_`, taken once: the list is no other's and is not
    // detached while the threads write.
    QList<Rekord> rekordy_;
    Rekord* const dane_;
    std::atomic<qsizetype> zrobione_{0};
    NowyCzytelnik nowy_;
    CzytajRekord czytaj_;
    std::mutex straz_;
    std::vector<std::unique_ptr<Czytelnik>> wolni_;
};

// The records of one list read from its children `wezly`. A child that is not a `nazwa` element
// gets an empty record and marks the list, which BezObcych then reads again from its records
// alone: a fault's position counts among records only. `czytaj(czytelnik, p, wezel, rekord,
// blad)` reads record p from its element.
template <typename Rekord, typename Czytelnik, typename NowyCzytelnik, typename CzytajWezel>
class ListaRekordow {
    struct CzytajNa {
        ListaRekordow* lista;
        bool operator()(Czytelnik& c, qsizetype p, Rekord& r, QString& blad) const {
            const WezelXML& w = lista->wezly_[size_t(p)];
            if (!ElementONazwie(w, lista->nazwa_)) {
                lista->obce_.store(true, std::memory_order_relaxed);
                return true;
            }
            return lista->czytaj_(c, p, w, r, blad);
        }
    };

public:
    using Odczyt = Rekordy<Rekord, Czytelnik, NowyCzytelnik, CzytajNa>;

    ListaRekordow(std::vector<WezelXML>& wezly, const char* nazwa, NowyCzytelnik nowy,
                  CzytajWezel czytaj)
        : wezly_(wezly), nazwa_(nazwa), nowy_(std::move(nowy)), czytaj_(std::move(czytaj)) {
        odczyt_.emplace(Liczba(), nowy_, CzytajNa{this});
    }
    ListaRekordow(const ListaRekordow&) = delete;
    ListaRekordow& operator=(const ListaRekordow&) = delete;

    qsizetype Liczba() const { return static_cast<qsizetype>(wezly_.size()); }
    Odczyt& Wynik() { return *odczyt_; }
    // A reading of no records, for a list that is not read again.
    Odczyt Pusty() { return {0, nowy_, CzytajNa{this}}; }

    // False when the list held only its records. Otherwise drops what was read and the other
    // children, ready to read the records again.
    bool BezObcych() {
        if (!obce_.load())
            return false;
        odczyt_.reset();
        ZostawElementy(wezly_, nazwa_);
        odczyt_.emplace(Liczba(), nowy_, CzytajNa{this});
        return true;
    }

private:
    std::vector<WezelXML>& wezly_;
    const char* const nazwa_;
    NowyCzytelnik nowy_;
    CzytajWezel czytaj_;
    std::atomic<bool> obce_{false};
    std::optional<Odczyt> odczyt_;
};

template <typename Rekord, typename Czytelnik, typename NowyCzytelnik, typename CzytajWezel>
ListaRekordow<Rekord, Czytelnik, NowyCzytelnik, CzytajWezel>
CzytanaLista(std::vector<WezelXML>& wezly, const char* nazwa, NowyCzytelnik nowy,
             CzytajWezel czytaj) {
    return {wezly, nazwa, std::move(nowy), std::move(czytaj)};
}

// Reads the records of both kinds in runs of kRekordowWKawalku, on one set of threads: a kind
// of a few thousand records alone would hardly pay for the threads' start. Below two runs' worth
// of records in all, or on one core, the calling thread reads everything in order. Every run is
// read, also after a fault: the caller keeps the records before the first one that failed.
template <typename A, typename B> void CzytajSwobodnie(A& pierwsze, B& drugie) {
    const auto runy = [](qsizetype n) {
        return (n + kRekordowWKawalku - 1) / kRekordowWKawalku;
    };
    const qsizetype runyPierwszych = runy(pierwsze.Liczba());
    const auto czytajRuny = [&](qsizetype od, qsizetype doKonca) {
        const auto czytaj = [](auto& rekordy, qsizetype run) {
            const qsizetype p = run * kRekordowWKawalku;
            rekordy.Czytaj(p, std::min(rekordy.Liczba(), p + kRekordowWKawalku));
        };
        for (qsizetype r = od; r < doKonca; ++r)
            if (r < runyPierwszych)
                czytaj(pierwsze, r);
            else
                czytaj(drugie, r - runyPierwszych);
    };
    const qsizetype wszystkie = runyPierwszych + runy(drugie.Liczba());
    if (pierwsze.Liczba() + drugie.Liczba() < 2 * kRekordowWKawalku)
        czytajRuny(0, wszystkie);
    else
        RownolegleKawalki(wszystkie, 1, czytajRuny);
}

// Reads two lists side by side (CzytajSwobodnie), and then again, from their records alone, the
// lists that held other children; a list of records only is kept, read once.
template <typename A, typename B> void CzytajListy(A& pierwsze, B& drugie) {
    CzytajSwobodnie(pierwsze.Wynik(), drugie.Wynik());
    const bool pierwszePonownie = pierwsze.BezObcych(), drugiePonownie = drugie.BezObcych();
    if (!pierwszePonownie && !drugiePonownie)
        return;
    auto bezPierwszych = pierwsze.Pusty();
    auto bezDrugich = drugie.Pusty();
    CzytajSwobodnie(pierwszePonownie ? pierwsze.Wynik() : bezPierwszych,
                    drugiePonownie ? drugie.Wynik() : bezDrugich);
}

// The pictures' numbers with their files' texts, in the file's order, up to the first picture
// whose number is not one (then `przerwane`, with its reason in `blad`). Read on another thread
// while the persons' places are read, with texts of its own.
struct ZdjeciaPliku {
    std::vector<std::pair<int, QString>> pliki;
    bool przerwane = false;
    QString blad;
};

ZdjeciaPliku CzytajZdjeciaPliku(const WezelXML& zdjecia) {
    ZdjeciaPliku wynik;
    TabelaNazw nazwy;
    const int id = nazwy.Dodaj("ID"), plik = nazwy.Dodaj("Plik");
    PulaTekstow pula;
    AtrybutyElementu a(nazwy, pula, QStringLiteral("Zdjecie"));
    DlaDzieci(zdjecia, "Zdjecie", [&](const WezelXML& w) {
        a.Wczytaj(w);
        int numer = -1;
        if (!a.Liczba(id, numer, wynik.blad)) {
            wynik.przerwane = true;
            return false;
        }
        if (a.Znajdz(plik) && a.Znajdz(id))
            wynik.pliki.emplace_back(numer, QString::fromUtf8(a.Znajdz(plik)));
        return true;
    });
    return wynik;
}

} // namespace

bool KW_Baza::WczytajBaze(DokumentXML& dokument, const QString& sciezka, bool czytajZdjecia,
                          const QString& folderZdjec) {
    FolderZdjec = folderZdjec;
    if (!PlikZadany.isEmpty() && PlikZadany == sciezka)
        return true;
    WyczyscBaze();
    PlikZadany = sciezka;
    const bool wczytana = RozszerzeniePliku(sciezka).toUpper() == u".GED"
                              ? WczytajBazeZGedcom(sciezka)
                              : WczytajPlikXml(dokument, sciezka, czytajZdjecia);
    // A failed load is not remembered as done: asking again reads the file again.
    if (!wczytana)
        PlikZadany.clear();
    return wczytana;
}

bool KW_Baza::WczytajPlikXml(DokumentXML& dokument, const QString& sciezka, bool czytajZdjecia) {
    WyczyscBaze();
    LicznikId = 0;
    // The persons, the bulk of a large file, are parsed on several threads.
    static const ListaXML kOsoby{{"BazaKW8", "Osoby"}, "Osoba"};
    if (!dokument.WczytajPlik(sciezka, kOsoby, kNajwiekszyPlikGenealogii)) {
        Blad = dokument.Blad();
        return false;
    }
    const WezelXML korzen = KorzenBazy(dokument);
    if (!korzen)
        return false;

    // The texts shared across the load come from one pool; the parser's bytes outlive it.
    PulaTekstow pula;
    {
        TabelaNazw nazwy;
        const int pola[] = {nazwy.Dodaj("Pole1"), nazwy.Dodaj("Pole2"), nazwy.Dodaj("Pole3"),
                            nazwy.Dodaj("Pole4")};
        AtrybutyElementu a(nazwy, pula, korzen.Nazwa());
        a.Wczytaj(korzen);
        QString* cele[] = {&Pole1, &Pole2, &Pole3, &Pole4};
        for (int i = 0; i < 4; ++i) {
            cele[i]->clear();
            a.Tekst(pola[i], *cele[i]);
        }
    }

    const WezelXML osoby = korzen.Dziecko(QStringLiteral("Osoby"));
    const WezelXML rodziny = korzen.Dziecko(QStringLiteral("Rodziny"));
    const WezelXML zdjecia = korzen.Dziecko(QStringLiteral("Zdjecia"));
    const WezelXML miejsca = korzen.Dziecko(QStringLiteral("Miejsca"));
    const WezelXML kartyG = korzen.Dziecko(QStringLiteral("KartyG"));

    // The places by the bytes of their codes as the file holds them, each with what the places
    // table gives for the code's text, so that a person's place is found without making a text
    // of its code first.
    NumeryBajtow kodyMiejsc;
    QList<QString> miejscaKodow;
    const auto czytajMiejscaIKarty = [&] {
        if (CzytajMiejsca) {
            TabelaNazw nazwy;
            const int naz = nazwy.Dodaj("NAZ"), msc = nazwy.Dodaj("MSC");
            AtrybutyElementu a(nazwy, pula, QStringLiteral("Miejsce"));
            const std::vector<WezelXML> wezly = Elementy(miejsca, "Miejsce");
            const auto n = static_cast<qsizetype>(wezly.size());
            Miejsca.reserve(n);
            m_miejscaPoNazwie.reserve(static_cast<size_t>(n));
            kodyMiejsc.reserve(static_cast<size_t>(n));
            miejscaKodow.reserve(n);
            for (const WezelXML& w : wezly) {
                a.Wczytaj(w);
                // Codes and names are mostly each a place's own: made directly, since pooling
                // them would only add a look-up.
                QString nazwa, miejsce;
                if (const char* kod = a.Znajdz(naz))
                    nazwa = QString::fromUtf8(kod);
                if (const char* nazwaMiejsca = a.Znajdz(msc))
                    miejsce = QString::fromUtf8(nazwaMiejsca);
                // What DodajMiejsce does, with the name's first place known without a second
                // look-up.
                const auto [pierwsze, nowaNazwa] = m_miejscaPoNazwie.emplace(nazwa, miejsce);
                Miejsca.append({miejsce, nazwa});
                // A new code takes the next number; a repeated one keeps what its first place
                // gave.
                const char* kod = a.Znajdz(naz);
                if (NumerBajtow(kodyMiejsc, kod ? kod : "") == miejscaKodow.size())
                    miejscaKodow.append(nowaNazwa ? miejsce : pierwsze->second);
            }
        }
        if (CzytajKartyG) {
            TabelaNazw nazwy;
            const int cmNazwa = nazwy.Dodaj("CmNazwa"), cmAdres = nazwy.Dodaj("CmAdres"),
                      cmKwatera = nazwy.Dodaj("CmKwatera"), dotyczy = nazwy.Dodaj("Dotyczy");
            AtrybutyElementu a(nazwy, pula, QStringLiteral("KartaG"));
            DlaDzieci(kartyG, "KartaG", [&](const WezelXML& w) {
                a.Wczytaj(w);
                QString nazwa, adres, kwatera, ktorych;
                a.Tekst(cmNazwa, nazwa);
                a.Tekst(cmAdres, adres);
                a.Tekst(cmKwatera, kwatera);
                a.Tekst(dotyczy, ktorych);
                DodajKarteG(ktorych, nazwa, adres, kwatera);
                return true;
            });
        }
    };
    // The lists of persons, families and pictures are walked on other threads while this one
    // reads the places, which the persons need: walking a list of elements misses the cache at
    // every element.
    std::vector<WezelXML> wezlyOsob, wezlyRodzin;
    ZdjeciaPliku zdjeciaPliku;
    // Looking at each child's kind and name fetches its record and the bytes of its name from
    // the thread that parsed them, and the reading fetches them again. With cores to spare that
    // is done here, beside the places, off the reading's path. On two cores or fewer every
    // core's work counts: the lists keep every child, of any kind and name (only the document
    // knows those of the pieces), the reading looks at each where it touches it anyway, and a
    // list holding something else is sorted out and read again.
    const bool sprawdzajPrzyCzytaniu = LiczbaWatkow() <= 2;
    const auto przejdz = [&](qsizetype od, qsizetype doKonca, int) {
        for (qsizetype lista = od; lista < doKonca; ++lista)
            if (lista == 0) {
                wezlyOsob = dokument.Dzieci(osoby);
                if (!sprawdzajPrzyCzytaniu)
                    ZostawElementy(wezlyOsob, "Osoba");
            } else if (lista == 1) {
                wezlyRodzin =
                    sprawdzajPrzyCzytaniu ? dokument.Dzieci(rodziny) : Elementy(rodziny, "Rodzina");
            } else if (czytajZdjecia) {
                zdjeciaPliku = CzytajZdjeciaPliku(zdjecia);
            }
    };
    if (RownolegleOdcinkiObok(3, 1, przejdz, czytajMiejscaIKarty) == 0) {
        przejdz(0, 3, 0);
        czytajMiejscaIKarty();
    }
    // A place read through the places table (NazwaMiejsca). Two codes of different bytes are
    // one text only when they are not valid UTF-8, which ASCII always is.
    const bool pustaNazwaMiejsca = m_miejscaPoNazwie.contains(QString());
    // Read by the threads side by side: only what is fixed before they start (the places, the
    // names), each thread with texts of its own.
    const auto miejsce = [&](PulaTekstow& pula, const char* kod, QString& cel) {
        if (!kod) {
            if (pustaNazwaMiejsca)
                cel = NazwaMiejsca(QString());
            return;
        }
        if (CzytajMiejsca) {
            if (const int i = ZnajdzBajty(kodyMiejsc, kod); i >= 0) {
                cel = pula.Wlasna(i, miejscaKodow);
                return;
            }
            for (const char* p = kod; *p; ++p)
                if (static_cast<unsigned char>(*p) >= 0x80) {
                    cel = NazwaMiejsca(QString::fromUtf8(kod));
                    return;
                }
        }
        cel = pula.Tekst(kod);
    };

    TabelaNazw nazwyOsoby;
    const int id = nazwyOsoby.Dodaj("ID"), imie = nazwyOsoby.Dodaj("ImiePierwsze"),
              drugieImie = nazwyOsoby.Dodaj("ImieDrugie"), nazwisko = nazwyOsoby.Dodaj("Nazwisko"),
              rodowe = nazwyOsoby.Dodaj("Rodowe"), dataUr = nazwyOsoby.Dodaj("Dataur"),
              miejsceUr = nazwyOsoby.Dodaj("Miejsceur"), zmarla = nazwyOsoby.Dodaj("Zmarla"),
              dataZg = nazwyOsoby.Dodaj("Datazg"), miejsceZg = nazwyOsoby.Dodaj("Miejscezg"),
              pochowek = nazwyOsoby.Dodaj("Miejscepochowku"),
              identyfikator = nazwyOsoby.Dodaj("Identyfikator"), plec = nazwyOsoby.Dodaj("Plec"),
              rod = nazwyOsoby.Dodaj("ROD"), cm = nazwyOsoby.Dodaj("CM"),
              zdjecie = nazwyOsoby.Dodaj("IdZdjecieDomyslne");
    // Read by every thread: a vector, which reading never detaches as a QList does.
    std::vector<int> nazwane;
    for (const QString& n : std::as_const(NazwyAtrybutow))
        nazwane.push_back(nazwyOsoby.Dodaj(n.toStdString()));
    // For each slot, the named attributes read from it (a name may be listed twice, or be one
    // of the fields as well), so that a person's few attributes find theirs without a look at
    // every named one.
    std::vector<std::vector<int>> nazwanePoSlocie(nazwyOsoby.Rozmiar());
    for (size_t i = 0; i < nazwane.size(); ++i)
        nazwanePoSlocie[size_t(nazwane[i])].push_back(static_cast<int>(i));

    enum : size_t { RodzinyOsoby, NazwyCech, WartosciCech };
    // What one thread keeps while it reads its runs of persons.
    struct Czytelnik : CzytelnikRekordow {
        // The custom pairs of a person by the pool's numbers of their names and values: a
        // list recurs across a tree (eye colours, occupations) and is made once and shared.
        std::map<std::vector<size_t>, QList<KW_PersonAtrValue>> listyCech;
        std::vector<size_t> klucz;
        // The named attributes' names, this reader's own copies (see PulaTekstow::Wlasna).
        QList<QString> nazwyNazwanych;
        Czytelnik(const TabelaNazw& nazwy, const QStringList& nazwyAtrybutow)
            : CzytelnikRekordow(nazwy, QStringLiteral("Osoba"),
                                {{"ROD_", ""}, {"CM_N_", ""}, {"CM_V_", ""}}) {
            for (qsizetype i = 0; i < nazwyAtrybutow.size(); ++i)
                nazwyNazwanych.append(WlasnaKopia(nazwyAtrybutow.at(i)));
        }
    };
    // False, with the reason in `bladOsoby`, when a number in the element is not one.
    const auto czytajOsobe = [&](Czytelnik& c, const WezelXML& w, KW_Osoba& o, QString& bladOsoby) {
        AtrybutyElementu& a = c.a;
        PulaTekstow& pula = c.pula;
        a.Wczytaj(w);
        if (!a.Liczba(id, o.ID, bladOsoby))
            return false;
        if (const char* drugie = CzytajImieDrugie ? a.Znajdz(drugieImie) : nullptr)
            o.Imiona = pula.Imiona(a.Znajdz(imie), drugie);
        else
            a.Tekst(imie, o.Imiona);
        a.Tekst(nazwisko, o.Nazwisko);
        a.Tekst(rodowe, o.Rodowe);
        a.Data(dataUr, o.DataUr);
        miejsce(pula, a.Znajdz(miejsceUr), o.MiejsceUr);
        if (!a.Liczba(zmarla, o.Zmarla, bladOsoby))
            return false;
        a.Data(dataZg, o.DataZg);
        miejsce(pula, a.Znajdz(miejsceZg), o.MiejsceZg);
        miejsce(pula, a.Znajdz(pochowek), o.MiejscePochowku);
        a.Tekst(identyfikator, o.Identyfikator);
        if (!a.Liczba(plec, o.Plec, bladOsoby))
            return false;
        QVarLengthArray<int, 8> rodzinyOsoby;
        if (!a.LiczbyNumerowane(rod, RodzinyOsoby, rodzinyOsoby, bladOsoby,
                                [](int) { return false; }))
            return false;
        o.Rodziny = QList<int>(rodzinyOsoby.begin(), rodzinyOsoby.end());
        int ile = 0;
        if (!a.Liczba(cm, ile, bladOsoby))
            return false;
        c.klucz.clear();
        for (const auto& [i, nazwa] : a.Numery(NazwyCech, ile))
            if (const char* wartosc = a.Numerowany(WartosciCech, i)) {
                c.klucz.push_back(pula.Numer(nazwa));
                c.klucz.push_back(pula.Numer(wartosc));
            }
        if (!c.klucz.empty()) {
            const auto [lista, nowa] = c.listyCech.try_emplace(c.klucz);
            if (nowa) {
                for (const auto& [i, nazwa] : a.Numery(NazwyCech, ile))
                    if (const char* wartosc = a.Numerowany(WartosciCech, i))
                        o.DodajAtrybut(pula.Tekst(nazwa), pula.Tekst(wartosc));
                lista->second = o.AtrybutyWlasne;
            } else {
                o.AtrybutyWlasne = lista->second;
            }
        }
        if (!a.Liczba(zdjecie, o.IdZdjecieDomyslne, bladOsoby))
            return false;
        // Notes, addresses and identifiers are mostly a person's own: made directly, since
        // pooling them would only add a look-up.
        // In the order of the named list.
        QVarLengthArray<int, 16> ktore;
        for (const int slot : a.Ustawione())
            ktore.append(nazwanePoSlocie[size_t(slot)].data(),
                         qsizetype(nazwanePoSlocie[size_t(slot)].size()));
        std::sort(ktore.begin(), ktore.end());
        o.Atrybuty.reserve(ktore.size());
        for (const int i : ktore)
            o.DodajAtrybutNazwany(c.nazwyNazwanych.at(i),
                                  QString::fromUtf8(a.Znajdz(nazwane[size_t(i)])));
        return true;
    };
    // What the index and the pictures take in order afterwards, kept beside, packed. A picture
    // number of -1, also the number of a person without one, names no picture. Sized for every
    // child: read again without the other children, the list only shrinks.
    std::vector<int> numery(wezlyOsob.size());
    std::vector<int> zdjeciaOsob(wezlyOsob.size());
    const auto nowyCzytelnikOsob = [&] {
        return std::make_unique<Czytelnik>(nazwyOsoby, std::as_const(NazwyAtrybutow));
    };
    const auto czytajOsobeNa = [&](Czytelnik& c, qsizetype p, const WezelXML& w, KW_Osoba& o,
                                   QString& bladOsoby) {
        if (!czytajOsobe(c, w, o, bladOsoby))
            return false;
        numery[size_t(p)] = o.ID;
        zdjeciaOsob[size_t(p)] = o.IdZdjecieDomyslne;
        return true;
    };
    auto osobyPliku =
        CzytanaLista<KW_Osoba, Czytelnik>(wezlyOsob, "Osoba", nowyCzytelnikOsob, czytajOsobeNa);

    TabelaNazw nazwyRodziny;
    const int idR = nazwyRodziny.Dodaj("ID"), maz = nazwyRodziny.Dodaj("Maz"),
              zona = nazwyRodziny.Dodaj("Zona"), typ = nazwyRodziny.Dodaj("TYPE_F"),
              skN = nazwyRodziny.Dodaj("SK_N"), skD = nazwyRodziny.Dodaj("SK_D"),
              skP = nazwyRodziny.Dodaj("SK_P"), koniec = nazwyRodziny.Dodaj("END"),
              koniecD = nazwyRodziny.Dodaj("END_D"), koniecP = nazwyRodziny.Dodaj("END_P"),
              zdjecieR = nazwyRodziny.Dodaj("IdZdjecieDom"), dzi = nazwyRodziny.Dodaj("DZI");
    enum : size_t { Dzieci, Adoptowane };
    const auto nowyCzytelnikRodzin = [&nazwyRodziny] {
        return std::make_unique<CzytelnikRekordow>(
            nazwyRodziny, QStringLiteral("Rodzina"),
            std::initializer_list<Numerowane>{{"DZI_", ""}, {"DZI_", "_ADOP"}});
    };
    const auto czytajRodzineNa = [&](CzytelnikRekordow& c, qsizetype, const WezelXML& w,
                                     KW_Rodzina& r, QString& bladRodziny) {
        AtrybutyElementu& a = c.a;
        a.Wczytaj(w);
        if (!a.Liczba(idR, r.ID, bladRodziny) || !a.Liczba(maz, r.Maz, bladRodziny) ||
            !a.Liczba(zona, r.Zona, bladRodziny) || !a.Liczba(typ, r.TYPE_F, bladRodziny))
            return false;
        a.Tekst(skN, r.SK_N);
        a.Data(skD, r.SK_D);
        miejsce(c.pula, a.Znajdz(skP), r.SK_P);
        if (!a.Liczba(koniec, r.END, bladRodziny))
            return false;
        a.Data(koniecD, r.END_D);
        miejsce(c.pula, a.Znajdz(koniecP), r.END_P);
        if (!a.Liczba(zdjecieR, r.IdZdjecieDom, bladRodziny))
            return false;
        // A child marked adopted ("DZI_n_ADOP") is left out of the list.
        QVarLengthArray<int, 8> dzieci;
        if (!a.LiczbyNumerowane(dzi, Dzieci, dzieci, bladRodziny,
                                [&a](int i) { return a.Numerowany(Adoptowane, i) != nullptr; }))
            return false;
        r.Dzieci = QList<int>(dzieci.begin(), dzieci.end());
        return true;
    };
    auto rodzinyPliku = CzytanaLista<KW_Rodzina, CzytelnikRekordow>(
        wezlyRodzin, "Rodzina", nowyCzytelnikRodzin, czytajRodzineNa);

    // Persons and families side by side, in one set of threads. The families are read also
    // when a person fails, and then dropped: the reading in order never got to them.
    CzytajListy(osobyPliku, rodzinyPliku);

    {
        auto& czytaneOsoby = osobyPliku.Wynik();
        const qsizetype zostaje = czytaneOsoby.pierwszyBlad;
        Osoby = czytaneOsoby.Lista();
        Osoby.resize(zostaje);
        m_pozycjePoId.reserve(static_cast<size_t>(zostaje));
        m_pozycjeZdjec.reserve(static_cast<size_t>(zostaje));
        Zdjecia.reserve(zostaje);
        for (qsizetype p = 0; p < zostaje; ++p) {
            const int numer = numery[size_t(p)];
            if (const int zdjecieOsoby = zdjeciaOsob[size_t(p)]; zdjecieOsoby != -1)
                DodajZdjecie(zdjecieOsoby, QString());
            LicznikId = qMax(LicznikId, numer);
            // A person of the XML file has no text identifier: only the number is indexed.
            m_pozycjePoId.emplace(numer, p);
        }
        if (zostaje < osobyPliku.Liczba()) {
            Blad = czytaneOsoby.blad;
            return false;
        }
    }
    {
        auto& czytaneRodziny = rodzinyPliku.Wynik();
        const qsizetype nRodzin = rodzinyPliku.Liczba();
        const qsizetype zostaje = czytaneRodziny.pierwszyBlad;
        Rodziny = czytaneRodziny.Lista();
        // A family's picture is recorded once its number is read, also when a later number of
        // the family stops the reading; a number not read, or not given, is still -1.
        for (qsizetype p = 0; p < std::min(zostaje + 1, nRodzin); ++p)
            if (const int zdjecieRodziny = Rodziny.at(p).IdZdjecieDom; zdjecieRodziny != -1)
                DodajZdjecie(zdjecieRodziny, QString());
        Rodziny.resize(zostaje);
        if (zostaje < nRodzin) {
            Blad = czytaneRodziny.blad;
            return false;
        }
    }

    for (auto& [numer, plik] : zdjeciaPliku.pliki)
        if (KW_Miltimedia* z = ZnajdzZdjecie(numer))
            z->Plik = std::move(plik);
    if (zdjeciaPliku.przerwane) {
        Blad = zdjeciaPliku.blad;
        return false;
    }

    Plik = sciezka;
    return true;
}
