// The files of the program folder that the editions start from: the six edition templates, the
// two sample databases with their photos and the main window's background picture. They are
// data, not code, so these tests read them as the program does and hold them to the rules the
// rest of the program counts on.
#include "TestModelu.h"
#include "model/DMModule.h"
#include "model/Liczby.h"
#include "model/Multimedia.h"
#include "platform/DokumentXML.h"
#include "platform/Skroty.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <map>

namespace {

// Ends with a slash because the file and folder names are appended to it directly.
const QString kZasoby = QStringLiteral(TESSARO_FIXTURES "/../../resources/");

QString plikSzablonu(const QString& nazwa) {
    return kZasoby + QStringLiteral("Template/") + nazwa;
}

// The edition templates by the file names the editions ask for (letter case counts on Linux).
struct Edycja {
    // File name only; plikSzablonu puts the Template folder in front of it.
    const char* plik;
    // The type code that the import must report and under which the imported type is then looked
    // up in gBaza.
    const char* kod;
};
// The order matters: the tests below pick entries by index (0 coins, 1 books) and the sample
// databases take 2 and 3, so a new edition belongs at the end.
constexpr Edycja kEdycje[] = {
    {"pl_monety.xml", "monety"},     {"pl_ksiazki.xml", "book"},
    {"pl_fornela.xml", "przepisy"},  {"pl_Lumira.xml", "pamiatki"},
    {"pl_banknoty.xml", "banknoty"}, {"pl_pocztowki.xml", "pocztowki"},
};

// One attribute definition with every stored field, to compare definitions as a whole.
QString opisDefinicji(const TOpisAtr& a, bool zKluczamiImportu = true) {
    // Each arg call fills the lowest-numbered marker still left, so the calls must stay in the
    // order of the numbers. The short letters keep neighbouring figures apart when a comparison
    // fails: precision 2 and width 80 read "p2|w80".
    QString opis = QStringLiteral("%1|%2|%3|%4|p%5|w%6|l%7|%8|lk%9|m%10|u%11|d%12|%13|%14,%15,%16|"
                                  "c%17|s%18")
                       .arg(a.ID)
                       .arg(a.Name, a.Group, a.Type)
                       .arg(a.Precision)
                       .arg(a.Width)
                       .arg(a.OnList)
                       .arg(a.Align)
                       .arg(a.Lookup)
                       .arg(a.MemoNumLines)
                       .arg(a.Unique)
                       .arg(a.Dictionary)
                       .arg(a.DictionaryValue.join(u'/'))
                       .arg(a.ComplexAtr1)
                       .arg(a.ComplexAtr2)
                       .arg(a.ComplexAtr3)
                       .arg(a.Common)
                       .arg(a.SubTitle);
    // Left out when built-in attributes are compared with the program's own, since a template may
    // add import keys to those.
    if (zKluczamiImportu)
        opis += QStringLiteral("|%1|%2").arg(a.ImportCode, a.ImportPrice);
    return opis;
}

// The whole type as text: one line for the type itself, then one for each attribute in list order,
// so a changed order counts as a difference too. The five switches stand together, for example
// "10111" for a type with everything on but Markable.
QString opisZbioru(const KWModulItem& m) {
    QStringList linie{QStringLiteral("%1|%2|%3|%4%5%6%7%8|%9|%10")
                          .arg(m.Code, m.Name, m.NameSingle)
                          .arg(m.Countable)
                          .arg(m.Markable)
                          .arg(m.Buy)
                          .arg(m.Sell)
                          .arg(m.Value)
                          .arg(m.ModulID, m.LastZestawAtrybutow)};
    for (const TOpisAtr* a : m.Atrybuty)
        linie << opisDefinicji(*a);
    return linie.join(u'\n');
}

// Imports one template into the current gBaza and returns the type found there. The checks here
// are EXPECT because the fatal ASSERT macros work only in functions returning void; callers must
// therefore assert the pointer before using it.
KWModulItem* importuj(const Edycja& e) {
    QString kod, nazwa;
    const int wynik =
        gDM->ImportujSzablonZbioru(plikSzablonu(QLatin1String(e.plik)), kod, nazwa, false);
    EXPECT_EQ(wynik, 1) << gDM->Blad.toStdString();
    EXPECT_EQ(kod, QLatin1String(e.kod));
    return gBaza->ZnajdzModul(QLatin1String(e.kod));
}

// The built-in definitions a type with these switches must carry, as the program builds them.
std::map<int, QString> wbudowaneWzorcowe(const KWModulItem& m) {
    // A scratch type filled by the program's own methods, so the expected definitions follow the
    // program when its built-in attributes change and no list has to be kept here.
    KWModulItem wzor;
    wzor.DodajAtrybutySystemowe(false);
    // The position gives the group number: 1 Countable, 2 Value, 3 Buy, 4 Sell. This isn't the
    // order used in opisZbioru. A type with only Countable and Buy above zero gets groups 1 and 3
    // on top of the system attributes.
    const int przelaczniki[] = {m.Countable, m.Value, m.Buy, m.Sell};
    for (int grupa = 1; grupa <= 4; ++grupa)
        if (przelaczniki[grupa - 1] > 0)
            wzor.UstawGrupeAtrybutow(true, grupa);
    // Keyed by attribute number, so the comparison doesn't depend on where the template places its
    // built-in attributes.
    std::map<int, QString> wynik;
    for (const TOpisAtr* a : wzor.Atrybuty)
        wynik[a->ID] = opisDefinicji(*a, false);
    return wynik;
}

class SzablonyEdycji : public TestModelu {};

TEST_F(SzablonyEdycji, KazdySzablonWczytujeSieZWbudowanymiAtrybutamiIWlasnymiOd1001) {
    static const QStringList kTypy = {QStringLiteral("TEXT"), QStringLiteral("MEMO"),
                                      QStringLiteral("LN"),   QStringLiteral("LR"),
                                      QStringLiteral("TN"),   QStringLiteral("PRICE"),
                                      QStringLiteral("DATE")};
    // Upper-case digits and no braces, unlike the photo file names checked further down.
    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"));
    const QRegularExpression kod(QStringLiteral("^[a-z][a-z0-9_]*$"));
    // Kept outside the loop: all six templates go into one base, and two of them sharing a ModulID
    // must be caught.
    QSet<QString> identyfikatory;
    for (const Edycja& e : kEdycje) {
        SCOPED_TRACE(e.plik);
        const KWModulItem* m = importuj(e);
        ASSERT_TRUE(m);
        EXPECT_TRUE(kod.match(m->Code).hasMatch()) << m->Code.toStdString();
        EXPECT_TRUE(guid.match(m->ModulID).hasMatch()) << m->ModulID.toStdString();
        EXPECT_FALSE(identyfikatory.contains(m->ModulID)) << "ModulID powtórzony";
        identyfikatory.insert(m->ModulID);
        EXPECT_FALSE(m->Name.isEmpty());
        EXPECT_FALSE(m->NameSingle.isEmpty());

        // The built-in attributes, exactly as the program makes them; only their import keys
        // may differ (an import template adds its keys to them, like the program's own).
        std::map<int, QString> wbudowane;
        // Covers built-in and own attributes alike, as both are found by the same number.
        QSet<int> numery;
        int wlasne = 0;
        for (const TOpisAtr* a : m->Atrybuty) {
            SCOPED_TRACE(opisDefinicji(*a).toStdString());
            EXPECT_FALSE(numery.contains(a->ID)) << "numer powtórzony";
            numery.insert(a->ID);
            // Common marks a built-in attribute. Those are only collected here and compared after
            // the loop; the checks below apply to the template's own attributes.
            if (a->Common) {
                wbudowane[a->ID] = opisDefinicji(*a, false);
                continue;
            }
            ++wlasne;
            EXPECT_GE(a->ID, 1001);
            EXPECT_FALSE(a->Name.trimmed().isEmpty());
            EXPECT_TRUE(kTypy.contains(a->Type));
            EXPECT_EQ(a->Align, TOpisAtr::DomyslneWyrownanie(a->Type));
            EXPECT_GT(a->Width, 0);
            // A dictionary switched on offers values; one without values is an empty list.
            EXPECT_EQ(a->Dictionary == 1, !a->DictionaryValue.isEmpty());
        }
        // A built-in attribute missing from the template shows up as an empty text from the map's
        // operator[], which differs from the pattern and fails. Matched numbers are erased, so
        // what remains afterwards is surplus.
        for (const auto& [numer, wzor] : wbudowaneWzorcowe(*m)) {
            EXPECT_EQ(wbudowane[numer], wzor) << numer;
            wbudowane.erase(numer);
        }
        // For example, a sale attribute left in a template whose Sell switch is off ends up here.
        for (const auto& [numer, opis] : wbudowane)
            ADD_FAILURE() << "wbudowany atrybut spoza grup typu: " << opis.toStdString();
        EXPECT_GE(wlasne, 10);
    }
}

TEST_F(SzablonyEdycji, KsiazkiMajaAtrybutyWyszukiwaniaPoIsbn) {
    const KWModulItem* m = importuj(kEdycje[1]);
    ASSERT_TRUE(m);
    // The lookup only serves a type coded "book", and writes what it finds under these numbers.
    EXPECT_EQ(m->Code, QStringLiteral("book"));
    // Number and type of each field. Number 1 is a built-in attribute; the rest are the template's
    // own, so renumbering them in the template breaks this list.
    const std::pair<int, const char*> pola[] = {
        {1005, "TEXT"}, {1, "TEXT"},    {1001, "TEXT"}, {1002, "TEXT"}, {1004, "TEXT"},
        {1026, "TEXT"}, {1025, "TEXT"}, {1018, "TEXT"}, {1020, "LN"},   {1010, "TEXT"},
        {1012, "TEXT"}, {1011, "DATE"}, {1013, "TEXT"}, {1014, "LN"},   {1015, "TEXT"},
    };
    for (const auto& [numer, typ] : pola) {
        const TOpisAtr* a = m->ZnajdzAtrybut(numer);
        ASSERT_TRUE(a) << numer;
        EXPECT_EQ(a->Type, QLatin1String(typ)) << numer;
    }
    // Both numbers are in the list above, so the loop has already asserted that these attributes
    // exist.
    EXPECT_EQ(m->ZnajdzAtrybut(1005)->Name, QStringLiteral("ISBN"));
    EXPECT_EQ(m->ZnajdzAtrybut(1004)->Name, QStringLiteral("Autor"));
}

TEST_F(SzablonyEdycji, MonetyNiosaKluczeImportuProgramuMonet) {
    const KWModulItem* m = importuj(kEdycje[0]);
    ASSERT_TRUE(m);
    // The coin program's reader fills an attribute from the XML attribute its import key names;
    // the collector-coin list writes to the same numbers with these types.
    const std::tuple<int, const char*, const char*, const char*> klucze[] = {
        {2, "", "UID", ""},
        {1, "", "Nazwa", ""},
        {3, "", "Opis", ""},
        {1008, "LR", "Nominal_F", "TAK"},
        {1009, "TEXT", "Waluta", ""},
        {1051, "TEXT", "Panstwo", ""},
        {1005, "TEXT", "Kategoria", ""},
        {1052, "TEXT", "Podkategoria", ""},
        {1006, "TEXT", "Seria", ""},
        {1016, "TEXT", "Metal", ""},
        {1017, "LR", "Proba", "TAK"},
        {1053, "TEXT", "Rant", ""},
        {1013, "TEXT", "Stempel", ""},
        {1054, "TEXT", "Mennica", ""},
        {1001, "DATE", "emisja_data", ""},
        {1002, "LN", "emisja_naklad", ""},
        {1004, "PRICE", "emisja_cena", "TAK"},
        {1011, "LR", "Srednica", ""},
        {1012, "TEXT", "Wymiary", ""},
        {1055, "LR", "Grubosc", "TAK"},
        {1010, "LR", "Waga", "TAK"},
        {1056, "TEXT", "Szczegoly", ""},
        {1057, "MEMO", "Awers", ""},
        {1058, "MEMO", "Rewers", ""},
        {1018, "TEXT", "Lokalizacja", ""},
        {1021, "MEMO", "OpisTransakcji", ""},
    };
    for (const auto& [numer, typ, kodImportu, cena] : klucze) {
        const TOpisAtr* a = m->ZnajdzAtrybut(numer);
        ASSERT_TRUE(a) << numer;
        // The first character of an empty string is the terminating zero, so such rows skip the
        // type check.
        if (*typ) {
            EXPECT_EQ(a->Type, QLatin1String(typ)) << numer;
        }
        EXPECT_EQ(a->ImportCode, QLatin1String(kodImportu)) << numer;
        EXPECT_EQ(a->ImportPrice, QLatin1String(cena)) << numer;
    }
    EXPECT_EQ(m->ZnajdzAtrybut(1005)->DictionaryValue.size(), 7);
}

TEST_F(SzablonyEdycji, BazaZeWszystkimiSzablonamiZapisujeSieIWczytujeBezZmian) {
    // Texts rather than pointers, because the types themselves don't outlast the reset before the
    // reload.
    QStringList przed;
    for (const Edycja& e : kEdycje) {
        const KWModulItem* m = importuj(e);
        ASSERT_TRUE(m);
        przed << opisZbioru(*m);
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    gBaza->UstawPlik(folder.filePath(QStringLiteral("baza.xml")));
    ASSERT_TRUE(gBaza->Zapisz()) << gBaza->BladZapisu().toStdString();

    // Without the reset the comparison could pass on what is still in memory; after it, the types
    // can only come from the saved file.
    ResetujZmienneGlobalne();
    ASSERT_TRUE(gBaza->Wczytaj(folder.filePath(QStringLiteral("baza.xml")), false));
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    QStringList po;
    // The base may also hold types that aren't the user's; only user types came from the
    // templates. The lists are compared in order, so the sequence of types must survive the round
    // trip as well.
    for (const KWModulItem* m : gBaza->Moduly)
        if (m->ZbiorUzytkownika)
            po << opisZbioru(*m);
    EXPECT_EQ(po, przed);
}

// --- sample databases
// -----------------------------------------------------------------------------

struct Przyklad {
    // Relative to kZasoby and ending with a slash.
    const char* folder;
    Edycja szablon;
};
// Each sample is paired with the edition whose template its main type must equal.
constexpr Przyklad kPrzyklady[] = {
    {"demo/TessaroGE/", kEdycje[3]},
    {"demo/TessaroFU/", kEdycje[2]},
};

// The number of "F_n" attributes of the entries in the file, to see that every value written
// there is read back (a value under a number its type does not define would be lost).
int wartosciWPliku(const QString& sciezka) {
    // Reads the XML directly, without the model, so the count is independent of the loader under
    // test. A file that can't be read gives -1, which no count of loaded values can equal.
    DokumentXML dokument;
    if (!dokument.WczytajPlik(sciezka))
        return -1;
    int liczba = 0;
    const WezelXML obiekty = dokument.Korzen().Dziecko(QStringLiteral("Objects"));
    // Looks only at the direct children of Objects. An entry with F_1, F_1005 and F_W_1 adds two,
    // as names beginning with F_W_ aren't counted.
    for (WezelXML item = obiekty.PierwszyElement(); item; item = item.NastepnyElement())
        for (const AtrybutXML& a : item.Atrybuty())
            if (a.nazwa.startsWith(u"F_") && !a.nazwa.startsWith(u"F_W_"))
                ++liczba;
    return liczba;
}

// A stored value that its attribute's type reads as the program reads it.
bool wartoscPasuje(const TOpisAtr& a, const QString& tekst) {
    // A date may be stored as a full date, a month with a year, or a year alone. The whole text
    // must fit one format: "05-2021" passes by the second, "31-02-2020" by none.
    if (a.CzyDATE()) {
        for (const char* format : {"dd-MM-yyyy", "MM-yyyy", "yyyy"})
            if (QDate::fromString(tekst, QLatin1String(format)).isValid())
                return true;
        return false;
    }
    if (a.CzyTN())
        return tekst == u"Y" || tekst == u"N";
    if (a.CzyLN()) {
        int n = 0;
        return TekstNaLiczbeCalkowita(tekst, n, 0);
    }
    if (a.CzyLR() || a.CzyPRICE()) {
        double x = 0;
        return TekstNaLiczbe(tekst, x, true);
    }
    // Reached only by types not handled above, so a dictionary on a date or number attribute isn't
    // consulted. Memo text is exempt from the list and only has to be non-blank.
    if (a.Dictionary == 1 && !a.CzyMEMO())
        return a.DictionaryValue.contains(tekst);
    return !tekst.trimmed().isEmpty();
}

TEST_F(SzablonyEdycji, PrzykladoweBazyWczytujaSieZeZdjeciamiOZgodnychSkrotach) {
    // The braces are part of the file name.
    const QRegularExpression nazwaPliku(
        QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}\\.jpg$"));
    // A SHA-256 digest written as 64 lower-case hexadecimal digits.
    const QRegularExpression skrot(QStringLiteral("^[0-9a-f]{64}$"));
    for (const Przyklad& p : kPrzyklady) {
        SCOPED_TRACE(p.folder);
        ResetujZmienneGlobalne();
        const KWModulItem* szablon = importuj(p.szablon);
        ASSERT_TRUE(szablon);
        // Taken as text now, because the next reset discards the base that the template was
        // imported into.
        const QString wzor = opisZbioru(*szablon);

        ResetujZmienneGlobalne();
        // cleanPath resolves the ".." parts but also drops the final slash, which is put back
        // because file names are appended to this path.
        const QString folder = QDir::cleanPath(kZasoby + QLatin1String(p.folder)) + u'/';
        const QString plik = folder + QStringLiteral("baza.xml");
        // The sample folder stands in for the media store, so the photos named by the records are
        // looked for beside baza.xml.
        gFolderMultimedia = folder;
        ASSERT_TRUE(gBaza->Wczytaj(plik, false)) << gDM->Raport.Tekst().toStdString();
        EXPECT_FALSE(gBaza->WczytanaNiekompletnie()) << gDM->Raport.Tekst().toStdString();
        // Identifiers made at load would mark the database modified on the first start.
        EXPECT_FALSE(gDM->NoweIdentyfikatory);

        // The edition finds its own type there, the same as its template would give it.
        ASSERT_EQ(gBaza->LiczbaModulow(), 2);
        const KWModulItem* m = gBaza->ZnajdzModul(QLatin1String(p.szablon.kod));
        ASSERT_TRUE(m);
        EXPECT_EQ(opisZbioru(*m), wzor);

        const int liczba = gBaza->Obiekty->Liczba(false);
        EXPECT_GE(liczba, 10);
        int wartosci = 0;
        int zdjecia = 0;
        int najwiekszyNumer = 0;
        QSet<QString> uzytePliki;
        for (const TObiektPX* o : gBaza->Obiekty->Lista) {
            SCOPED_TRACE(o->WartoscSurowa(1).toStdString());
            // The base holds two types, but every sample record must belong to the edition's own.
            EXPECT_EQ(o->KOD, m->Code);
            EXPECT_FALSE(o->WartoscSurowa(1).isEmpty());
            // Attribute 2 repeats the record's number as decimal text, so the two must be changed
            // together in the file.
            EXPECT_EQ(o->WartoscSurowa(2), QString::number(o->ID));
            najwiekszyNumer = qMax(najwiekszyNumer, o->ID);
            wartosci += o->LiczbaWartosci();
            for (const TDaneAtr* w : o->Wartosci) {
                const TOpisAtr* a = m->ZnajdzAtrybut(w->NumerAtrybutu);
                ASSERT_TRUE(a);
                EXPECT_TRUE(wartoscPasuje(*a, w->Tekst))
                    << a->Name.toStdString() << ": " << w->Tekst.toStdString();
            }
            EXPECT_TRUE(o->Dokumenty.empty());
            for (const TPlikM& z : o->Zdjecia) {
                ++zdjecia;
                // Asserted before the path is cut: the first character only marks a file in the
                // media store, and the rest is the bare file name.
                ASSERT_TRUE(CzyPlikWMultimediach(z.Sciezka)) << z.Sciezka.toStdString();
                const QString nazwa = z.Sciezka.mid(1);
                EXPECT_TRUE(nazwaPliku.match(nazwa).hasMatch()) << nazwa.toStdString();
                EXPECT_FALSE(z.Nazwa.isEmpty());
                const QString sciezka = PelnaSciezkaPliku(z, true);
                ASSERT_TRUE(QFileInfo(sciezka).isFile()) << sciezka.toStdString();
                EXPECT_TRUE(skrot.match(z.Skrot).hasMatch()) << z.Skrot.toStdString();
                // Computed afresh from the file, so replacing a photo also requires a new digest
                // in baza.xml.
                EXPECT_EQ(z.Skrot, Sha256Pliku(sciezka)) << nazwa.toStdString();
                // A set, so a photo used by two records counts once here, while zdjecia counts
                // both uses.
                uzytePliki.insert(nazwa);
            }
        }
        // Fewer loaded values than the file holds means that some were dropped on reading.
        EXPECT_EQ(wartosci, wartosciWPliku(plik));
        EXPECT_GE(zdjecia, 5);
        // The stored counter mustn't lag behind the highest record number in use.
        EXPECT_GE(gBaza->Obiekty->OstatniNumer, najwiekszyNumer);

        // Every file of the folder is copied into the media store at first start: nothing may
        // lie there but the database and the photos it names, each a small JPEG.
        const QStringList pliki = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& nazwa : pliki) {
            if (nazwa == u"baza.xml")
                continue;
            // The names are compared with letter case, so a photo spelled differently in the
            // record fails even on a file system that would open it.
            EXPECT_TRUE(uzytePliki.contains(nazwa)) << "plik bez rekordu: " << nazwa.toStdString();
            QFile zdjecie(folder + nazwa);
            ASSERT_TRUE(zdjecie.open(QIODevice::ReadOnly));
            // The opening bytes of a JPEG; a picture in another format merely renamed to .jpg
            // fails here.
            EXPECT_TRUE(zdjecie.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << nazwa.toStdString();
            // The size must stay below 81920 bytes.
            EXPECT_LT(zdjecie.size(), 80 * 1024) << nazwa.toStdString();
        }
        // The one extra file is baza.xml: five different photos mean six files, hidden ones
        // included.
        EXPECT_EQ(pliki.size(), uzytePliki.size() + 1);

        // A saved grouping must point to the edition's type and to an attribute that exists in it.
        for (const GroupItem* g : gBaza->Grupowania) {
            EXPECT_EQ(g->Modul, m->Code);
            EXPECT_TRUE(m->ZnajdzAtrybut(g->Atr_1)) << g->Atr_1;
        }
    }
}

// --- the background picture
// -----------------------------------------------------------------------

QSize rozmiarPng(const QString& sciezka) {
    // Reads the size straight from the header without decoding the picture. Any failure returns a
    // default QSize, which is -1 by -1 and so can't equal the expected size.
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Enough for the 8-byte signature, the 4-byte chunk length, the name IHDR, then width and
    // height of 4 bytes each.
    const QByteArray naglowek = f.read(24);
    // The length is tested first, as the code below indexes up to byte 23.
    if (naglowek.size() < 24 || !naglowek.startsWith("\x89PNG\r\n\x1a\n") ||
        naglowek.mid(12, 4) != "IHDR")
        return {};
    // PNG stores numbers with the highest byte first: 00 00 02 58 gives 2 * 256 + 88 = 600. The
    // uchar casts matter where char is signed: in 00 00 04 B0, which is 1200, the byte B0 would
    // otherwise turn negative and spoil the sum.
    auto liczba = [&](int od) {
        return (uchar(naglowek[od]) << 24) | (uchar(naglowek[od + 1]) << 16) |
               (uchar(naglowek[od + 2]) << 8) | uchar(naglowek[od + 3]);
    };
    return QSize(liczba(16), liczba(20));
}

TEST_F(SzablonyEdycji, TloOknaJestWObuSkalach) {
    const QSize zwykle = rozmiarPng(kZasoby + QStringLiteral("IMG/tlo.png"));
    const QSize podwojne = rozmiarPng(kZasoby + QStringLiteral("IMG/tlo@2x.png"));
    EXPECT_EQ(zwykle, QSize(600, 400));
    // Qt takes the @2x file on high-density screens, so it must be exactly twice the plain one:
    // 1200 by 800.
    EXPECT_EQ(podwojne, zwykle * 2);
}

} // namespace
