/*
 * Checks how the backup window makes a copy: which files it counts and sends, when it refuses, how
 * it stops, and what it shows about the account and the last copy. The usual order is to set the
 * account, add the data file and media files, show the window and then press the button, because
 * the counts are worked out when the window is shown. The clock in srodowisko is set by hand, so
 * dates and ages are fixed. The outcome is read from the labels, the messages, the log and the
 * items on the test service.
 */
#include "SrodowiskoKopii.h"
#include "fakes/ZamknietyPort.h"
#include "platform/PlikIni.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QByteArray kBaza = "<?xml version=\"1.0\"?>\n<Database GUID=\"{A}\"/>\n";

// A sparse file of that many megabytes: the size counts, not the content.
QString PlikRozmiaru(const QString& sciezka, double megabajty) {
    // resize() sets the length without writing data, so a file over the limit costs almost no
    // time. The check is EXPECT and not ASSERT because ASSERT can be used only in functions that
    // return void.
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.resize(qint64(megabajty * 1024 * 1024));
    return sciezka;
}

// Empty lines are dropped so that the line break at the end adds no entry. The split is on "\r\n"
// alone; a list written with plain "\n" would come back as one long line and fail the comparison.
QStringList Manifest(const QByteArray& tresc) {
    QStringList linie = QString::fromUtf8(tresc).split(QStringLiteral("\r\n"));
    linie.removeAll(QString());
    return linie;
}

} // namespace

// With the box set a file of exactly 10 MB still passes and 10.01 does not, whatever number the
// box's name carries. Without it the limit is 100 MB, and there the boundary itself is refused:
// 99.9 passes, 100 does not.
TEST_F(OknoKopiiTest, RozmiarDozwolonyZaleznieOdPolaWyboru) {
    const struct {
        bool pomin;
        double rozmiar;
        bool dozwolony;
    } przypadki[]{{true, 10.0, true},  {true, 10.01, false}, {false, 10.01, true},
                  {false, 99.9, true}, {false, 100, false},  {true, 0, true}};
    for (const auto& p : przypadki) {
        okno.CheckBoxSkip5MB->setChecked(p.pomin);
        EXPECT_EQ(okno.CzyRozmiarDozwolony(p.rozmiar), p.dozwolony) << p.pomin << " " << p.rozmiar;
    }
}

// Five files take different paths: a new one is sent, one already on the service is only listed,
// one of 10.01 MB is skipped, a missing one is reported and a web address is ignored. The hash
// returned is the computed one for a file that was read; for the missing file and the address it
// is the hash passed in.
TEST_F(OknoKopiiTest, PelnaKopiaWysylaNoweplikiIPlikDanychZManifestem) {
    UstawKonto();
    const QString baza = Zapisz("baza.xml", kBaza);
    const QString nowy = Zapisz("nowy.jpg", "nowe zdjęcie");
    const QString zapisany = Zapisz("stary.jpg", "już na serwerze");
    const QString duzy = PlikRozmiaru(Sciezka("duzy.tif"), 10.01);
    Umiesc("już na serwerze");
    okno.UstawPlikDanych(baza, "baza", "{GUID-1}");
    EXPECT_EQ(okno.DodajPlikMultimedialny(nowy, "Zdjęcie: a", ""), Sha("nowe zdjęcie"));
    okno.DodajPlikMultimedialny(zapisany, "Zdjęcie: b", "");
    okno.DodajPlikMultimedialny(duzy, "Dokument: c", "");
    EXPECT_EQ(okno.DodajPlikMultimedialny(Sciezka("brak.jpg"), "Zdjęcie: d", "stary"), "stary");
    EXPECT_EQ(okno.DodajPlikMultimedialny("HTTP://example.com/x.jpg", "Dokument: e", "h"), "h");
    // The spaces around the remarks are there to be trimmed: the remote name expected below is
    // built from "pierwsza" without them.
    okno.AdvEditKopiaDanychOpis->setText(" pierwsza ");
    okno.show();
    EXPECT_EQ(okno.LabelLiczbaPlikowMultimedialnych->text(), "3");
    EXPECT_EQ(okno.LabelLiczbaPlikowDowyslania->text(), "1");
    EXPECT_EQ(okno.LabelLiczbaBrakujacychPlikow->text(), "1");
    EXPECT_EQ(okno.BrakujacePliki, QStringList{"Zdjęcie: d " + Sciezka("brak.jpg")});
    EXPECT_EQ(okno.AdvEditKopiaDanychNazwa->text(), "baza");

    // Set before the press, because this moment is written to the settings as the time of the copy
    // and makes the label read "dzisiaj".
    srodowisko->teraz = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5));
    okno.ButtonTworzKopie->click();
    EXPECT_TRUE(interakcja->komunikaty.isEmpty()) << interakcja->komunikaty.join('|').toStdString();
    const QString nazwa = NazwaZdalnaPlikuDanych("TSS", "baza", "pierwsza");
    ASSERT_TRUE(serwis.elementy.contains(nazwa));
    EXPECT_EQ(serwis.Odszyfruj(serwis.elementy[nazwa].zaszyfrowany), kBaza);
    EXPECT_TRUE(serwis.elementy.contains(Sha("nowe zdjęcie")));
    // The stored file is listed, the skipped one neither sent nor listed.
    EXPECT_EQ(Manifest(serwis.elementy[nazwa + ".files"].zaszyfrowany),
              (QStringList{"?", Sha("nowe zdjęcie"), Sha("już na serwerze")}));
    // The four items are the file stored beforehand, the new photo, the data file and its list of
    // files.
    EXPECT_EQ(serwis.elementy.size(), 4u);
    EXPECT_EQ(Log().last(), "Operacja została zakończona poprawnie");
    EXPECT_TRUE(Log().contains("Plik 1 / 1: " + nowy));
    EXPECT_EQ(PlikIni(Konfiguracja()).CzytajTekst("BackupOnline_LastCopy", "{GUID-1}"),
              "15-03-2024 10:30:05");
    EXPECT_EQ(okno.LabelOstatniaKopia->text(), "dzisiaj");
    EXPECT_EQ(okno.LabelLiczbaPlikowData->text(), "1");
    EXPECT_EQ(okno.LabelRozmiarPlikowDoWyslania->text(), "0 MB");
    Zrzut(okno, "kopia_po_wyslaniu");
    okno.close();
}

// Stopping lets the file being sent finish and then ends the run. One of four files goes out, the
// data file does not, and no time of a last copy is recorded, so an incomplete copy is not taken
// for a finished one.
TEST_F(OknoKopiiTest, PrzerwijKonczyPoBiezacymPlikuBezPlikuDanych) {
    UstawKonto();
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    for (int i = 0; i < 4; ++i)
        okno.DodajPlikMultimedialny(Zapisz(QString("p%1.jpg").arg(i), QByteArray::number(i)), "",
                                    "");
    okno.show();
    // The user presses "Przerwij" once the copy runs, and tries the other buttons meanwhile.
    bool probowano = false;
    // Puts itself back in the queue until the window is busy, then acts once. It is a named
    // std::function because it has to pass itself to the timer.
    std::function<void()> uzytkownik = [&] {
        if (!okno.Zajety) {
            QTimer::singleShot(0, &okno, uzytkownik);
            return;
        }
        probowano = true;
        EXPECT_TRUE(okno.PanelPostep->isVisible());
        // While a copy runs, closing the window or starting another operation must have no effect.
        // Of these presses only the stop button's counts.
        okno.ButtonZamknij->click();
        okno.ButtonTworzKopieClick();
        okno.Button1Click();
        okno.close();
        EXPECT_TRUE(okno.isVisible());
        okno.ButtonPrzerwij->click();
    };
    QTimer::singleShot(0, &okno, uzytkownik);
    okno.ButtonTworzKopie->click();
    // Without this the test could pass with the checks inside the function never having run.
    EXPECT_TRUE(probowano);
    EXPECT_EQ(serwis.akcje.count("putfile"), 1);
    EXPECT_EQ(Log().last(), "Operacja została przerwana.");
    EXPECT_EQ(PlikIni(Konfiguracja()).CzytajTekst("BackupOnline_LastCopy", "{G}"), "");
    EXPECT_FALSE(okno.Zajety);
    EXPECT_FALSE(okno.PanelPostep->isVisible());
    okno.close();
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknoKopiiTest, NazwaIUwagiBezZnakowZakazanych) {
    UstawKonto();
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    okno.show();
    const QString znaki = "&\\/:*?\"'<>|.#";
    // Guards the escapes in the literal above: a wrongly written backslash or quote would change
    // the count.
    ASSERT_EQ(znaki.size(), 13);
    // A name of spaces alone counts as empty. The other cases put a forbidden character in each
    // field; "#" and "." also have a meaning in remote names, as the separator and in the ".files"
    // ending.
    const struct {
        QString nazwa, uwagi, komunikat;
    } przypadki[]{
        {"  ", "", "Podaj nazwę kopii!"},
        {"a#b", "",
         "Pole [Nazwa kopii] nie może zawierać żadnego z następujących znaków: " + znaki},
        {"kopia.1", "",
         "Pole [Nazwa kopii] nie może zawierać żadnego z następujących znaków: " + znaki},
        {"kopia", "x/y", "Pole [Uwagi] nie może zawierać żadnego z następujących znaków: " + znaki},
    };
    for (const auto& p : przypadki) {
        interakcja->komunikaty.clear();
        okno.AdvEditKopiaDanychNazwa->setText(p.nazwa);
        okno.AdvEditKopiaDanychOpis->setText(p.uwagi);
        okno.ButtonTworzKopieClick();
        EXPECT_EQ(interakcja->komunikaty, QStringList{p.komunikat});
    }
    EXPECT_FALSE(serwis.akcje.contains("putfile"));
    okno.close();
}

// A file that is not XML is rejected when it is set, not when the copy is made: the path stays
// empty and the reason goes to the log. From then on the window behaves as if no file had been
// given.
TEST_F(OknoKopiiTest, PlikDanychNieXmlNieDajeKopii) {
    UstawKonto();
    const QString baza = Zapisz("baza.xml", "to nie jest <XML");
    okno.UstawPlikDanych(baza, "baza", "{G}");
    EXPECT_TRUE(okno.PlikDanych.isEmpty());
    EXPECT_EQ(Log(), QStringList{"Plik z danymi: Uszkodzony plik danych [Nie można wczytać danych "
                                 "z tego pliku]: " +
                                 baza});
    okno.show();
    EXPECT_EQ(okno.LabelPlikDanych->text(), "Brak pliku");
    okno.ButtonTworzKopieClick();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().contains("Brak pliku"));
    EXPECT_FALSE(serwis.akcje.contains("putfile"));
    okno.close();
}

TEST_F(OknoKopiiTest, BledneKontoOdmawiaKopii) {
    UstawKonto();
    // Replaces the correct value set by UstawKonto, so the service answers but refuses the login.
    // The refusal is told when the window is shown, and again in other words when a copy is
    // attempted.
    okno.Pin = "000000";
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    okno.show();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_EQ(interakcja->komunikaty.first(),
              "Niepoprawne dane logowania!\n\nSprawdź ustawienia na formularzu: [Dane konta]");
    interakcja->komunikaty.clear();
    okno.ButtonTworzKopieClick();
    EXPECT_EQ(interakcja->komunikaty.last(), "Błędne dane konta lub konto nie zostało utworzone!");
    EXPECT_FALSE(serwis.akcje.contains("putfile"));
    okno.close();
}

// A service out of reach is told once for one press of the button, and nothing is sent.
TEST_F(OknoKopiiTest, NiedostepnySerwisJednymKomunikatem) {
    UstawKonto();
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    okno.show();
    ASSERT_TRUE(interakcja->komunikaty.isEmpty());
    const ZamknietyPort zamkniety;
    // The address changes after the window has read the account successfully, so the service is
    // lost between opening and the press. This works because the address is looked up again for
    // the new requests.
    qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline),
            QStringLiteral("https://127.0.0.1:%1").arg(zamkniety.Port()).toUtf8());
    okno.ButtonTworzKopie->click();
    EXPECT_EQ(interakcja->komunikaty, QStringList{KomunikatBrakuPolaczeniaKopii()});
    EXPECT_FALSE(serwis.akcje.contains("putfile"));
    okno.close();
}

TEST_F(OknoKopiiTest, OpisWiekuKopii) {
    const QDate dzis(2024, 3, 15);
    // Age is counted in calendar days, not hours: 23:59:59 on the day before is already "wczoraj".
    // A future date, a date that does not exist such as 31 February, and text not in the exact
    // two-digit form all give "-".
    const struct {
        QString czas, opis;
    } przypadki[]{
        {"15-03-2024 10:00:00", "dzisiaj"},
        {"14-03-2024 23:59:59", "wczoraj"},
        {"10-03-2024 08:00:00", "10-03-2024 (5 dni temu)"},
        {"16-03-2024 00:00:00", "-"},
        {"", "-"},
        {"-", "-"},
        {"ab-cd-efgh", "-"},
        {"31-02-2024 10:00:00", "-"},
        {"1-3-2024 10:00", "-"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TBackupOnlineForm::OpisWiekuKopii(p.czas, dzis), p.opis) << p.czas.toStdString();
}

// With true the call stores the present time under the given identifier, with false it reads it
// back. The second write must leave the first alone, and an identifier never written reads as "-".
TEST_F(OknoKopiiTest, DwieBazyMajaOsobneCzasyKopii) {
    okno.WczytajDaneKonta(Konfiguracja());
    srodowisko->teraz = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    okno.CzasOstatniejKopii(true, "{A}", Konfiguracja());
    srodowisko->teraz = QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6));
    okno.CzasOstatniejKopii(true, "{B}", Konfiguracja());
    EXPECT_EQ(okno.CzasOstatniejKopii(false, "{A}", Konfiguracja()), "02-01-2024 03:04:05");
    EXPECT_EQ(okno.CzasOstatniejKopii(false, "{B}", Konfiguracja()), "03-02-2024 04:05:06");
    EXPECT_EQ(okno.CzasOstatniejKopii(false, "{C}", Konfiguracja()), "-");
}

TEST_F(OknoKopiiTest, RozmiarDoWyslaniaPonizejSetnej) {
    UstawKonto();
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    okno.DodajPlikMultimedialny(Zapisz("maly.jpg", QByteArray(100, 'x')), "", "");
    okno.show();
    // 100 bytes are about 0.0001 MB and would round to zero, which would look as if there were
    // nothing to send. Once the same content is on the service the label is a plain "0 MB".
    EXPECT_EQ(okno.LabelRozmiarPlikowDoWyslania->text(), "< 0,01 MB");
    okno.close();
    Umiesc(QByteArray(100, 'x'));
    okno.RozpocznijSesje(1, "TSS", Sciezka("Temp/"), Sciezka("M"), "", false);
    okno.UstawPlikDanych(Sciezka("baza.xml"), "baza", "{G}");
    okno.DodajPlikMultimedialny(Sciezka("maly.jpg"), "", "");
    okno.show();
    EXPECT_EQ(okno.LabelLiczbaPlikowDowyslania->text(), "0");
    EXPECT_EQ(okno.LabelRozmiarPlikowDoWyslania->text(), "0 MB");
    okno.close();
}

// The account's sizes read as the window's own sizes beside them: decimal comma, at most two
// decimals, whatever form the service sends them in and whatever the machine's locale.
TEST_F(OknoKopiiTest, ZajetoscKontaZPrzecinkiemDziesietnym) {
    UstawKonto();
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    okno.show();
    // Covers rounding ("12.346" to "12,35"), dropped zeros ("0.00" to "0") and input that already
    // has a comma. Text that is not a number, and empty text, are shown unchanged.
    const struct {
        QString size, maxsize, pokazany, pokazanyMax;
    } przypadki[]{
        {"0.00", "500", "0", "500"},
        {"0.99", "500.5", "0,99", "500,5"},
        {"12.346", "1024", "12,35", "1024"},
        {"1,5", "2,25", "1,5", "2,25"},
        {"brak", "", "brak", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.size.toStdString());
        serwis.awarie["account_info"] = [&p](OdpowiedzSerweraTestowego& o) {
            QJsonObject json = QJsonDocument::fromJson(o.tresc).object();
            QJsonObject konto = json["account"].toObject();
            konto["size"] = p.size;
            konto["account_maxsize"] = p.maxsize;
            // toObject() returned a copy, so the changed account has to be put back into the
            // answer, or the service's own values would be sent.
            json["account"] = konto;
            o.tresc = QJsonDocument(json).toJson();
        };
        okno.OdswiezKonto(true);
        EXPECT_EQ(okno.LabelPojemnosc->text(), p.pokazany);
        EXPECT_EQ(okno.LabelPojemnoscMax->text(), p.pokazanyMax);
    }
    EXPECT_TRUE(interakcja->komunikaty.isEmpty()) << interakcja->komunikaty.join('|').toStdString();
    okno.close();
}

// The last copy's time is this computer's record: it stays shown while the account is read and
// while the failure to read it is told.
TEST_F(OknoKopiiTest, DataOstatniejKopiiZostajePrzyBledzieKonta) {
    UstawKonto();
    okno.Pin = "000000";
    srodowisko->teraz = QDateTime(QDate(2024, 3, 14), QTime(20, 0, 0));
    okno.CzasOstatniejKopii(true, "{G}", Konfiguracja());
    srodowisko->teraz = QDateTime(QDate(2024, 3, 15), QTime(9, 0, 0));
    okno.UstawPlikDanych(Zapisz("baza.xml", kBaza), "baza", "{G}");
    QStringList wTrakcie;
    // Notes the label at the moment a request reaches the service, while the window is still
    // waiting. The single entry expected later also shows that the failed login took one request.
    serwis.serwer.przyZadaniu = [&](const OdebraneZadanieHttp&) {
        wTrakcie << okno.LabelOstatniaKopia->text();
    };
    okno.show();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_EQ(interakcja->komunikaty.first(),
              "Niepoprawne dane logowania!\n\nSprawdź ustawienia na formularzu: [Dane konta]");
    EXPECT_EQ(wTrakcie, QStringList{"wczoraj"});
    EXPECT_EQ(okno.LabelOstatniaKopia->text(), "wczoraj");
    // The handler refers to the local list wTrakcie, so it is removed before the test ends and the
    // list goes away.
    serwis.serwer.przyZadaniu = nullptr;
    okno.close();
}
