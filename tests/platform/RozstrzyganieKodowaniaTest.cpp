#include "platform/RozstrzyganieKodowania.h"

#include "common/PrzypadkiKodowania.h"
#include "common/StareKatalogi.h"
#include "platform/DokumentXML.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct WynikZbioru {
    int cicho = 0;         // read right without a question
    int zapytane = 0;      // asked, the first answer right
    int zle = 0;           // read wrong, or asked with the first answer wrong
    QStringList przyklady; // the first few read wrong
};

// Loads each catalogue as the file holds it and compares the names read in the program's reading,
// which is also the first answer where the user is asked.
template <typename Katalogi> WynikZbioru WczytajZbior(int ile, Katalogi katalogi) {
    WynikZbioru w;
    for (int i = 0; i < ile; ++i) {
        const auto [nazwy, bajty] = katalogi();
        DokumentXML dok;
        if (!WczytajPlikZNazwami(dok, PlikZNazwami(bajty), false) ||
            NazwyWczytane(dok, nazwy.size()) != nazwy) {
            ++w.zle;
            if (w.przyklady.size() < 5)
                w.przyklady << nazwy.join(QStringLiteral(" | "));
            continue;
        }
        ++(dok.OdczytNiepewny() ? w.zapytane : w.cicho);
    }
    return w;
}

} // namespace

// Every file of the table reads right in the program's reading, or is told as not beyond doubt;
// then the other reading differs from it at an entry, which is what the user is shown. Whole and
// in pieces alike.
TEST(RozstrzyganieKodowania, EachFileReadsRightOrIsToldUncertain) {
    for (const PrzypadekKodowania& p : PrzypadkiKodowania()) {
        SCOPED_TRACE(p.opis);
        const QByteArray bajty = PlikZNazwami(p.nazwy);
        for (const bool wKawalkach : {false, true}) {
            SCOPED_TRACE(wKawalkach ? "w kawałkach" : "w całości");
            DokumentXML dok;
            ASSERT_TRUE(WczytajPlikZNazwami(dok, bajty, wKawalkach)) << dok.Blad().toStdString();
            EXPECT_EQ(NazwyWczytane(dok, p.oczekiwane.size()), p.oczekiwane);
            const OdczytKodowania odczyt =
                dok.Odczyt() ? dok.Odczyt()->odczyt : OdczytKodowania::Utf8;
            EXPECT_EQ(odczyt, p.odczyt);
            EXPECT_EQ(dok.OdczytNiepewny(), p.niepewny);
            EXPECT_EQ(dok.Ostrzezenia().isEmpty(), !p.niepewny)
                << dok.Ostrzezenia().join(u'\n').toStdString();
            if (!p.niepewny)
                continue;
            DokumentXML inny;
            inny.UstawOdczyt(dok.Odczyt()->inny);
            ASSERT_TRUE(inny.WczytajBajty(bajty));
            EXPECT_FALSE(inny.OdczytNiepewny());
            const std::optional<RoznicaXML> roznica = DokumentXML::PierwszaRoznica(dok, inny);
            ASSERT_TRUE(roznica);
            EXPECT_EQ(roznica->miejsce.element.Nazwa(), QStringLiteral("Item"));
            EXPECT_EQ(roznica->miejsce.atrybut, QStringLiteral("Name"));
            EXPECT_NE(roznica->wartosc, roznica->inna);
            EXPECT_TRUE(p.oczekiwane.contains(roznica->wartosc)) << roznica->wartosc.toStdString();
        }
    }
    UstawNajmniejszyKawalekXML(0);
}

// The mixed reading keeps each well-formed natural UTF-8 character and reads every other byte as
// windows-1250; the two pure readings read the whole one way.
TEST(RozstrzyganieKodowania, TheThreeReadingsOfOneFile) {
    const QByteArray bajty = "z\xC5\x82 " + Cp("gęś") + " \xFF";
    EXPECT_EQ(QString::fromUtf8(TekstWOdczycie(bajty, OdczytKodowania::Mieszany)),
              QStringLiteral("zł gęś ˙"));
    EXPECT_EQ(QString::fromUtf8(TekstWOdczycie(bajty, OdczytKodowania::Cp1250)),
              QStringLiteral("zĹ‚ gęś ˙"));
    std::vector<qsizetype> zastapione;
    EXPECT_EQ(QString::fromUtf8(TekstWOdczycie(bajty, OdczytKodowania::Utf8, &zastapione)),
              QStringLiteral("zł g\uFFFD \uFFFD"));
    EXPECT_EQ(zastapione, (std::vector<qsizetype>{5, 9}));
}

// Only characters that windows-1250 can make by accident send well-formed bytes to the weighing.
TEST(RozstrzyganieKodowania, OnlyPossibleAccidentsAreWeighed) {
    EXPECT_FALSE(MozliweCp1250("Z\xC5\x82oty orze\xC5\x82 \xE2\x80\x93 Stra\xC3\x9F"
                               "e 5 \xE2\x82\xAC"));
    EXPECT_FALSE(MozliweCp1250("ASCII"));
    EXPECT_TRUE(MozliweCp1250("SZCZ\xCA\x8C"
                              "CIE"));
    EXPECT_TRUE(MozliweCp1250("\xE9\x87\x91"));
    // Latin-1 and Latin Extended-A letters only where their case does not fit the word, or a
    // word ends in one whose last byte is a sign in windows-1250.
    EXPECT_FALSE(MozliweCp1250("\xC5\x81\xC3\xB3"
                               "d\xC5\xBA KSI\xC4\x98GA Stra\xC3\x9F"
                               "e"));
    EXPECT_TRUE(MozliweCp1250("DEV\xC4\x8D")); // DEVÄŤ
    EXPECT_TRUE(MozliweCp1250("P\xC4\x8D"
                              "DESIAT"));            // PÄŤDESIAT
    EXPECT_TRUE(MozliweCp1250("MONED\xC3\x85 LEU")); // MONEDĂ…
    // Beside a natural letter such a word's end is natural, and "Aż" is never an accident alone.
    EXPECT_FALSE(MozliweCp1250("MONED\xC3\x85 Z\xC5\x81OTY"));
    EXPECT_FALSE(MozliweCp1250("A\xC5\xBC"));
    // Large: on several threads, the one accident at the very end.
    QByteArray duzy(3 << 20, 'a');
    duzy += "wei\xDF\x85";
    EXPECT_TRUE(MozliweCp1250(duzy));
    duzy.chop(2);
    EXPECT_FALSE(MozliweCp1250(duzy));
}

// Replaced bytes are told by the element that held them and its attribute, not by a column of a
// one-line file.
TEST(RozstrzyganieKodowania, ReplacedBytesAreToldByTheirElement) {
    DokumentXML dok;
    ASSERT_TRUE(dok.WczytajBajty("<Database><Objects><Item ID=\"7\" Name=\"Z\xC5\x82oty\"/>"
                                 "<Item ID=\"8\" Name=\"\xC5\x82\xC3\xB3"
                                 "d\xC5\xBA\" Opis=\"a\xFF"
                                 "b\"/></Objects></Database>"));
    EXPECT_FALSE(dok.OdczytNiepewny());
    EXPECT_EQ(dok.Ostrzezenia(),
              QStringList{QStringLiteral("niepoprawne bajty UTF-8 zastąpione znakiem „\uFFFD”: "
                                         "element „Item” nr 2 (ID „8”, Name „łódź”), atrybut "
                                         "„Opis”")});
    const QList<MiejsceXML> miejsca = dok.MiejscaZastapien();
    ASSERT_EQ(miejsca.size(), 1);
    EXPECT_EQ(dok.Ostrzezenia([](const MiejsceXML& m) {
                     return m.element.Atrybut(QStringLiteral("ID")) + u'/' + m.atrybut;
                 })
                  .first(),
              QStringLiteral("niepoprawne bajty UTF-8 zastąpione znakiem „\uFFFD”: 8/Opis"));
}

// Older catalogues drawn at random (several Latin languages, capitals and typists' signs among
// them) read right in windows-1250, none wrong with the first answer, and the question is rare;
// the same catalogues in UTF-8 are never asked about.
TEST(RozstrzyganieKodowania, OlderCataloguesReadRightAndAreRarelyAsked) {
    StareKatalogi stare(1250);
    const WynikZbioru cp1250 = WczytajZbior(1000, [&] {
        const QStringList nazwy = stare.Katalog(40);
        QList<QByteArray> bajty;
        for (const QString& n : nazwy)
            bajty << TekstNaCp1250(n);
        return std::pair{nazwy, bajty};
    });
    EXPECT_EQ(cp1250.zle, 0) << cp1250.przyklady.join(u'\n').toStdString();
    EXPECT_LE(cp1250.zapytane, 20) << "zapytano o " << cp1250.zapytane << " z 1000";
    std::printf("windows-1250: %d bez pytania, %d z pytaniem (pierwsza odpowiedź dobra), %d źle\n",
                cp1250.cicho, cp1250.zapytane, cp1250.zle);

    StareKatalogi nowe(8);
    const WynikZbioru utf8 = WczytajZbior(500, [&] {
        const QStringList nazwy = nowe.Katalog(40, true);
        QList<QByteArray> bajty;
        for (const QString& n : nazwy)
            bajty << n.toUtf8();
        return std::pair{nazwy, bajty};
    });
    EXPECT_EQ(utf8.zle, 0) << utf8.przyklady.join(u'\n').toStdString();
    EXPECT_EQ(utf8.zapytane, 0);
}

// UTF-8 that lost a byte of a letter says so: its bytes are replaced and told, or the user is
// asked; it is never read whole without a word.
TEST(RozstrzyganieKodowania, DamagedUtf8SaysSo) {
    StareKatalogi katalogi(65001);
    int sprawdzone = 0;
    for (int i = 0; i < 300; ++i) {
        const QStringList nazwy = katalogi.Katalog(40, true);
        QList<QByteArray> bajty;
        for (const QString& n : nazwy)
            bajty << n.toUtf8();
        // The first multi-byte character loses its last byte.
        const auto zNiepoprawnym = std::ranges::find_if(bajty, [](const QByteArray& b) {
            return std::ranges::any_of(b, [](char z) { return (z & 0x80) != 0; });
        });
        if (zNiepoprawnym == bajty.end())
            continue;
        QByteArray& b = *zNiepoprawnym;
        const qsizetype poczatek =
            std::ranges::find_if(b, [](char z) { return (z & 0x80) != 0; }) - b.begin();
        qsizetype koniec = poczatek + 1;
        while (koniec < b.size() && (static_cast<unsigned char>(b[koniec]) & 0xC0) == 0x80)
            ++koniec;
        b.remove(koniec - 1, 1);
        ++sprawdzone;
        DokumentXML dok;
        ASSERT_TRUE(WczytajPlikZNazwami(dok, PlikZNazwami(bajty), false));
        EXPECT_FALSE(dok.Ostrzezenia().isEmpty()) << nazwy.join(u'|').toStdString();
    }
    EXPECT_GT(sprawdzone, 250);
}
