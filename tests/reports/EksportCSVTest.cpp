/*
 * Checks the CSV export of an object list, both as the text TekstCSV builds and as the bytes
 * EksportujListeCSV writes through a faked save dialog. Most file tests go through Eksportuj,
 * which queues the dialog's answers, runs the export and returns what landed on disk. The results
 * are compared with literal text and often re-read by a strict parser written here, so quoting is
 * judged apart from the code that wrote it. The fakes also record dialogs, messages and opened
 * files, and an answer must be queued before the export that uses it.
 */
#include "reports/EksportCSV.h"

#include "KatalogListy.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PowlokaTestowa.h"
#include "platform/Kodowanie.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

using Rekordy = std::vector<std::vector<QString>>;

// A reader of RFC 4180 as strict as the standard: every record ends with CR LF, a quoted field
// ends at its closing quote followed by the separator or the record's end, "" inside is one
// quote. Nothing when the text breaks a rule.
std::optional<Rekordy> CzytajRFC4180(const QString& tekst, QChar separator) {
    Rekordy rekordy;
    std::vector<QString> rekord;
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    // Each pass reads one field and then what follows it: a separator keeps the record open, CR LF
    // closes it. Empty text skips the loop and gives an empty list, not a failure.
    while (i < n) {
        QString pole;
        if (tekst[i] == u'"') {
            ++i;
            for (;;) {
                // Inside quotes CR LF is plain content, so an unclosed quote swallows the record's
                // end and is noticed only when the text runs out.
                if (i >= n)
                    return std::nullopt;
                if (tekst[i] == u'"') {
                    // The doubled quote has to be tried before the closing one. In "tak""" the
                    // first two of the three final quotes add one quote to the field and the third
                    // closes it.
                    if (i + 1 < n && tekst[i + 1] == u'"') {
                        pole += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                pole += tekst[i++];
            }
        } else {
            // A bare field stops at CR but refuses LF, so a line ended by LF alone fails here,
            // while a CR without its LF fails at the check after the field.
            while (i < n && tekst[i] != separator && tekst[i] != u'\r') {
                if (tekst[i] == u'"' || tekst[i] == u'\n')
                    return std::nullopt;
                pole += tekst[i++];
            }
        }
        rekord.push_back(pole);
        if (i < n && tekst[i] == separator) {
            ++i;
            // A separator promises one more field, so text that stops right after it is cut short.
            // Before CR LF it is valid: a; and CR LF give "a" and an empty field.
            if (i == n)
                return std::nullopt;
            continue;
        }
        if (i + 1 < n && tekst[i] == u'\r' && tekst[i + 1] == u'\n') {
            i += 2;
            rekordy.push_back(std::move(rekord));
            // A moved-from vector has no guaranteed content, so it is emptied before it collects
            // the next record.
            rekord.clear();
            continue;
        }
        return std::nullopt; // the last record lacks its CR LF, or junk after a quote
    }
    if (!rekord.empty())
        return std::nullopt;
    return rekordy;
}

// The UTF-8 byte order mark; its three bytes are what Przeczytaj skips with mid(3).
QByteArray Bom() {
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

class TestCSV : public TestListy {
protected:
    // Two columns, each a heading with the ID of the attribute that fills it; everything else
    // keeps its default, including the semicolon as separator. Each call returns a new value, so a
    // test may change its copy freely.
    ParametryCSV Parametry() const {
        ParametryCSV p;
        p.pola = {{QStringLiteral("Nazwa"), m_nazwa->ID, 100},
                  {QStringLiteral("Opis"), m_opis->ID, 100}};
        return p;
    }

    // The export through the save dialog answered with the file and the filter; the file's bytes.
    QByteArray Eksportuj(const ParametryCSV& p, int filtr = kFiltrCSVUtf8,
                         const QString& tytul = QStringLiteral("Lista obiektów Monety")) {
        // The name is the same on each call, so a second export in one test replaces the file of
        // the first; the bytes returned earlier are a separate copy.
        const QString plik = Sciezka(QStringLiteral("wynik.csv"));
        m_interakcja->plikiDoZapisu << plik;
        m_interakcja->filtryZapisu << filtr;
        // ASSERT macros return without a value, so a helper that returns bytes has to use EXPECT
        // and carry on; a failed export then shows up again in the caller's comparison.
        EXPECT_TRUE(EksportujListeCSV(*gBaza->Obiekty, *m_zbior, m_raport, p, tytul));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The bytes of a UTF-8 file re-read by the RFC 4180 reader.
    static Rekordy Przeczytaj(const QByteArray& bajty, QChar separator = u';') {
        EXPECT_TRUE(bajty.startsWith(Bom()));
        const auto r = CzytajRFC4180(QString::fromUtf8(bajty.mid(3)), separator);
        EXPECT_TRUE(r.has_value()) << bajty.toStdString();
        // A text that does not parse gives an empty list, on which the callers' at(1) throws
        // instead of reading past the end.
        return r.value_or(Rekordy{});
    }

    // These live as long as the fixture, which gtest builds anew for each test, so one test's
    // queued answers and recorded messages do not reach the next.
    ZainstalowanaInterakcjaTestowa m_interakcja;
    ZainstalowanaPowlokaTestowa m_powloka;
};

} // namespace

// Tests the reader itself, since a lax one would let the export tests pass on broken files. The
// bad texts are, in order: no final CR LF, junk after a closing quote, an unclosed quote, a quote
// inside a bare field, and an end right after a separator.
TEST(CzytnikRFC4180, OdrzucaTekstyLamiaceZasady) {
    EXPECT_TRUE(CzytajRFC4180(QStringLiteral("\"a\";\"b\"\r\n"), u';').has_value());
    for (const QString& zly :
         {QStringLiteral("\"a\";\"b\""), QStringLiteral("\"a\"b\"\r\n"), QStringLiteral("\"a\r\n"),
          QStringLiteral("a\"b\r\n"), QStringLiteral("\"a\";\r\n\"b\";")})
        EXPECT_FALSE(CzytajRFC4180(zly, u';').has_value()) << zly.toStdString();
}

TEST_F(TestCSV, WartosciWCudzyslowachZPodwojonymiCudzyslowamiIKoncamiLinii) {
    DodajObiekt(QStringLiteral("a;b"), QStringLiteral("x\ny"));
    DodajObiekt(QStringLiteral("mówi \"tak\""));
    // Outer spaces and a value made of nothing but a line break must come through untrimmed.
    DodajObiekt(QStringLiteral(" spacje "), QStringLiteral("\r\n"));
    ParametryCSV p = Parametry();
    p.pola[1].Naglowek = QStringLiteral("Opis \"krótki\"");

    const QByteArray bajty = Eksportuj(p);
    // The line break inside x and y stays a lone LF although records end with CR LF, and the
    // missing description is written as a quoted empty field, so each row keeps two fields.
    EXPECT_EQ(bajty, Bom() + QStringLiteral("\"Nazwa\";\"Opis \"\"krótki\"\"\"\r\n"
                                            "\"a;b\";\"x\ny\"\r\n"
                                            "\"mówi \"\"tak\"\"\";\"\"\r\n"
                                            "\" spacje \";\"\r\n\"\r\n")
                                 .toUtf8());
    const Rekordy r = Przeczytaj(bajty);
    const Rekordy oczekiwane = {
        {QStringLiteral("Nazwa"), QStringLiteral("Opis \"krótki\"")},
        {QStringLiteral("a;b"), QStringLiteral("x\ny")},
        {QStringLiteral("mówi \"tak\""), QString()},
        {QStringLiteral(" spacje "), QStringLiteral("\r\n")},
    };
    EXPECT_EQ(r, oczekiwane);

    // The dialog as the user saw it, the message after the file was in place, the file opened.
    ASSERT_EQ(m_interakcja->oknaPlikow.size(), 1);
    EXPECT_EQ(m_interakcja->oknaPlikow[0].tytul,
              QStringLiteral("Zapisz plik z danymi w formacie CSV"));
    EXPECT_EQ(m_interakcja->oknaPlikow[0].filtr,
              QStringLiteral("Plik CSV [Windows 1250] (*.csv);;Plik CSV [UTF-8] (*.csv)"));
    // The proposed path is the reports folder followed directly by the title, with no extension.
    EXPECT_EQ(m_interakcja->oknaPlikow[0].folder,
              gFolderRaporty + QStringLiteral("Lista obiektów Monety"));
    EXPECT_EQ(m_interakcja->filtryPoczatkowe, QList<int>{kFiltrCSVUtf8});
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{QStringLiteral("Plik został utworzony")});
    EXPECT_EQ(m_powloka->otwarte, QStringList{Sciezka(QStringLiteral("wynik.csv"))});
}

// The other separator, the semicolon, sits inside a value here and must stay as it is; the quotes
// keep a,b one field although it holds the separator in use.
TEST_F(TestCSV, SeparatorPrzecinekTylkoMiedzyPolami) {
    DodajObiekt(QStringLiteral("a,b"), QStringLiteral("c;d"));
    ParametryCSV p = Parametry();
    p.separator = QStringLiteral(",");
    const QByteArray bajty = Eksportuj(p);
    EXPECT_EQ(bajty, Bom() + QByteArray("\"Nazwa\",\"Opis\"\r\n\"a,b\",\"c;d\"\r\n"));
    EXPECT_EQ(Przeczytaj(bajty, u',').at(1),
              (std::vector<QString>{QStringLiteral("a,b"), QStringLiteral("c;d")}));
}

TEST_F(TestCSV, DokumentyIZdjecia) {
    auto plik = [](const QString& nazwa, const QString& sciezka) {
        TPlikM p;
        p.Nazwa = nazwa;
        p.Sciezka = sciezka;
        return p;
    };
    struct Przypadek {
        const char* nazwa;
        bool dokumenty, zdjecia, zPlikami, bezPol;
        QString oczekiwany;
    };
    // The number of file columns follows the object with the most files. A has two documents and B
    // one, so two pairs are written and B's second is empty; only B has a photo, so A gets one
    // empty pair. With no files in range the switches add no columns.
    const std::vector<Przypadek> przypadki = {
        {"przełączniki wyłączone", false, false, true, false,
         QStringLiteral("\"Nazwa\"\r\n\"A\"\r\n\"B\"\r\n")},
        {"włączone, żadnych plików w zakresie", true, true, false, false,
         QStringLiteral("\"Nazwa\"\r\n\"A\"\r\n\"B\"\r\n")},
        {"mniej dokumentów: puste pary", true, false, true, false,
         QStringLiteral(
             "\"Nazwa\";\"Dokument #1 - nazwa\";\"Dokument #1 - plik\";"
             "\"Dokument #2 - nazwa\";\"Dokument #2 - plik\"\r\n"
             "\"A\";\"Umowa\";\"/dane/umowa.pdf\";\"Skan \"\"1\"\"\";\"/dane/s;1.pdf\"\r\n"
             "\"B\";\"Faktura\";\"/dane/f.pdf\";\"\";\"\"\r\n")},
        {"zdjęcia po dokumentach", true, true, true, false,
         QStringLiteral(
             "\"Nazwa\";\"Dokument #1 - nazwa\";\"Dokument #1 - plik\";"
             "\"Dokument #2 - nazwa\";\"Dokument #2 - plik\";"
             "\"Zdjęcie #1 - nazwa\";\"Zdjęcie #1 - plik\"\r\n"
             "\"A\";\"Umowa\";\"/dane/umowa.pdf\";\"Skan "
             "\"\"1\"\"\";\"/dane/s;1.pdf\";\"\";\"\"\r\n"
             "\"B\";\"Faktura\";\"/dane/f.pdf\";\"\";\"\";\"Awers\";\"/dane/a.jpg\"\r\n")},
        {"pusta lista pól: linia zaczyna się separatorem", false, true, true, true,
         QStringLiteral(";\"Zdjęcie #1 - nazwa\";\"Zdjęcie #1 - plik\"\r\n"
                        ";\"\";\"\"\r\n"
                        ";\"Awers\";\"/dane/a.jpg\"\r\n")},
    };
    for (const Przypadek& c : przypadki) {
        // The cases share one fixture, so the objects of the previous case are removed first and
        // both pointers are taken anew.
        gBaza->Obiekty->Wyczysc();
        TObiektPX* a = DodajObiekt(QStringLiteral("A"));
        TObiektPX* b = DodajObiekt(QStringLiteral("B"));
        if (c.zPlikami) {
            a->Dokumenty = {plik(QStringLiteral("Umowa"), QStringLiteral("/dane/umowa.pdf")),
                            plik(QStringLiteral("Skan \"1\""), QStringLiteral("/dane/s;1.pdf"))};
            b->Dokumenty = {plik(QStringLiteral("Faktura"), QStringLiteral("/dane/f.pdf"))};
            b->Zdjecia = {plik(QStringLiteral("Awers"), QStringLiteral("/dane/a.jpg"))};
        }
        ParametryCSV p = Parametry();
        // With no fields the separator before the first file column still stands, and the reader
        // sees it as an empty bare field at the start of each line.
        p.pola.resize(c.bezPol ? 0 : 1);
        p.dokumenty = c.dokumenty;
        p.zdjecia = c.zdjecia;
        const QString tekst = TekstCSV(*gBaza->Obiekty, *m_zbior, m_raport, p);
        EXPECT_EQ(tekst, c.oczekiwany) << c.nazwa;
        const auto r = CzytajRFC4180(tekst, u';');
        ASSERT_TRUE(r.has_value()) << c.nazwa;
        // Padding has to give each record the header's width: with documents and photos that is 1
        // + 2 × 2 + 2 = 7 fields.
        for (const auto& rekord : *r)
            EXPECT_EQ(rekord.size(), r->front().size()) << c.nazwa;
    }
}

TEST_F(TestCSV, KodowanieWgFiltra) {
    // Code page 1250 has the Polish letters but not U+4E2D, so one object covers both the kept and
    // the replaced characters.
    DodajObiekt(QStringLiteral("ąęłńóśźżĄŁŻ"), QStringLiteral("\u4E2D"));
    // The first filter: code page 1250 without a mark, "?" for what it cannot hold.
    const QByteArray cp1250 = Eksportuj(Parametry(), 0);
    EXPECT_EQ(
        cp1250,
        QByteArray(
            "\"Nazwa\";\"Opis\"\r\n\"\xB9\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xA3\xAF\";\"?\"\r\n"));
    // Przeczytaj does not fit here because it demands the UTF-8 mark, so the bytes are decoded
    // from the code page first.
    const auto r = CzytajRFC4180(Cp1250NaTekst(cp1250), u';');
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->at(1).at(0), QStringLiteral("ąęłńóśźżĄŁŻ"));
    // The second: UTF-8 with its mark holds everything.
    const QByteArray utf8 = Eksportuj(Parametry(), kFiltrCSVUtf8);
    EXPECT_EQ(Przeczytaj(utf8).at(1),
              (std::vector<QString>{QStringLiteral("ąęłńóśźżĄŁŻ"), QStringLiteral("\u4E2D")}));
}

TEST_F(TestCSV, ZakresBezGrupowaniaISortowania) {
    DodajObiekt(QStringLiteral("C"));
    TObiektPX* b = DodajObiekt(QStringLiteral("B"));
    TObiektPX* a = DodajObiekt(QStringLiteral("A"));
    m_raport.ZakresWszystkie = false;
    m_raport.ZakresZaznaczone = true;
    // The selection is given as A, B while the objects were added as C, B, A. The expected B, A
    // shows that rows follow the order of the objects, neither the selection nor the alphabet, and
    // that C is left out.
    m_raport.UstawWybrane({a->ID, b->ID});
    ParametryCSV p = Parametry();
    p.pola.resize(1);
    EXPECT_EQ(TekstCSV(*gBaza->Obiekty, *m_zbior, m_raport, p),
              QStringLiteral("\"Nazwa\"\r\n\"B\"\r\n\"A\"\r\n"));
}

// An empty range is not an error: the header alone is written, and the file is still announced and
// opened.
TEST_F(TestCSV, BezObiektowWZakresieSamNaglowekIKomunikat) {
    const QByteArray bajty = Eksportuj(Parametry());
    EXPECT_EQ(bajty, Bom() + QByteArray("\"Nazwa\";\"Opis\"\r\n"));
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{QStringLiteral("Plik został utworzony")});
    EXPECT_EQ(m_powloka->otwarte.size(), 1);
}

// The slash and the colon each become an underscore, so 1:2 turns into 1_2; a slash left in would
// read as a folder boundary.
TEST_F(TestCSV, NazwaProponowanaBezpieczna) {
    DodajObiekt(QStringLiteral("A"));
    Eksportuj(Parametry(), kFiltrCSVUtf8, QStringLiteral("Lista obiektów Monety/1:2"));
    ASSERT_EQ(m_interakcja->oknaPlikow.size(), 1);
    EXPECT_EQ(m_interakcja->oknaPlikow[0].folder,
              gFolderRaporty + QStringLiteral("Lista obiektów Monety_1_2"));
}

TEST_F(TestCSV, AnulowanieNicNieRobi) {
    DodajObiekt(QStringLiteral("A"));
    // An empty name is how the dialog reports that the user cancelled.
    m_interakcja->plikiDoZapisu << QString();
    EXPECT_FALSE(
        EksportujListeCSV(*gBaza->Obiekty, *m_zbior, m_raport, Parametry(), QStringLiteral("x")));
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
}

TEST_F(TestCSV, NiezapisywalnyFolderBladBezKomunikatuUtworzenia) {
    DodajObiekt(QStringLiteral("A"));
    // A plain file stands where the target path needs a folder, so the write fails whatever rights
    // the test runs with.
    const QString zajety = Sciezka(QStringLiteral("plik"));
    {
        QFile f(zajety);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString cel = zajety + QStringLiteral("/wynik.csv");
    m_interakcja->plikiDoZapisu << cel;
    EXPECT_FALSE(
        EksportujListeCSV(*gBaza->Obiekty, *m_zbior, m_raport, Parametry(), QStringLiteral("x")));
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(m_interakcja->komunikaty[0].contains(cel));
    EXPECT_EQ(m_interakcja->ostrzezenia, m_interakcja->komunikaty); // a failure, not news
    EXPECT_FALSE(m_interakcja->komunikaty.contains(QStringLiteral("Plik został utworzony")));
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(cel));
}

// A file written whose viewer fails is told in one message, with the warning icon: that it was
// written and where, and why it did not open; never "Plik został utworzony" before it.
TEST_F(TestCSV, AFailingViewerGivesOneMessageThatTheFileIsWrittenButNotOpened) {
    DodajObiekt(QStringLiteral("A"));
    const QString cel = Sciezka(QStringLiteral("wynik.csv"));
    for (const Powloka::Otwarcie porazka :
         {Powloka::Otwarcie::ProgramZawiodl, Powloka::Otwarcie::BrakProgramu}) {
        // The recorders add up over calls, so without clearing them the second pass would count
        // two messages.
        m_interakcja->komunikaty.clear();
        m_interakcja->ostrzezenia.clear();
        m_powloka->wynikOtwierania = false;
        m_powloka->porazka = porazka;
        m_interakcja->plikiDoZapisu << cel;
        // The result tells whether the file was written, so it stays true when only the viewer
        // fails.
        EXPECT_TRUE(EksportujListeCSV(*gBaza->Obiekty, *m_zbior, m_raport, Parametry(),
                                      QStringLiteral("x")));
        ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
        EXPECT_EQ(m_interakcja->ostrzezenia, m_interakcja->komunikaty);
        // Only the two ends of the message are compared; the reason between them may differ with
        // the kind of failure.
        EXPECT_TRUE(m_interakcja->komunikaty[0].startsWith(
            QStringLiteral("Nie można otworzyć [%1].").arg(cel)));
        EXPECT_TRUE(m_interakcja->komunikaty[0].endsWith(
            QStringLiteral("Plik został zapisany: %1").arg(cel)));
        EXPECT_TRUE(QFileInfo::exists(cel));
    }
}

// A null grouping field gives the plain title; with a field, a suffix naming it is added.
TEST_F(TestCSV, TytulAutomatyczny) {
    EXPECT_EQ(TytulListyCSV(QStringLiteral("Monety"), nullptr),
              QStringLiteral("Lista obiektów Monety"));
    m_opis->Group = QStringLiteral("Opis");
    EXPECT_EQ(TytulListyCSV(QStringLiteral("Monety"), m_opis),
              QStringLiteral("Lista obiektów Monety grupowanie wg. pola - [Opis] Opis"));
}
