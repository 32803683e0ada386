#pragma once

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/SerwisKopiiTestowy.h"
#include "fakes/SrodowiskoTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "online/Backuonlineapi.h"
#include "online/TBackupOnlineForm.h"
#include "online/TOKRightDlg.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

// With TESSARO_ZRZUTY_ONLINE naming a folder, the window as it looks now goes there as a PNG, for
// a person to look at; without it nothing is written.
inline void Zrzut(QWidget& okno, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY_ONLINE");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    okno.grab().save(folder + u'/' + nazwa + QStringLiteral(".png"));
}

// The backup window over HTTPS against the fake service, with the user played by the fakes:
// config.ini, the media files and the database file lie in a temporary folder.
class OknoKopiiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override {
        qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline), serwis.Adres().toUtf8());
        // Catches a hang; the TLS handshake, slow on a busy machine, counts against it too.
        klientHttp().UstawLimitCzasu(120000);
        StatusKopii.clear();
        KomunikatKopii.clear();
        okno.RozpocznijSesje(TBackupOnlineForm::TrybKopia, QStringLiteral("TSS"), Sciezka("Temp/"),
                             Sciezka("Multimedia"), QStringLiteral("Brak folderu"), false);
    }

    void TearDown() override {
        qunsetenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline));
        klientHttp().UstawLimitCzasu(0);
        EXPECT_TRUE(serwis.bledy.isEmpty()) << serwis.bledy.join(u'\n').toStdString();
        // Nothing the program said may carry the account's secrets.
        QStringList powiedziane = interakcja->komunikaty;
        for (int i = 0; i < okno.ListBoxLog->count(); ++i)
            powiedziane << okno.ListBoxLog->item(i)->text();
        for (const QString& tekst : powiedziane)
            for (const QString& sekret : {serwis.pin, serwis.token, serwis.haslo})
                EXPECT_FALSE(tekst.contains(sekret)) << tekst.toStdString();
    }

    QString Sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }
    QString Konfiguracja() const { return Sciezka(QStringLiteral("config.ini")); }

    QString Zapisz(const QString& nazwa, const QByteArray& tresc) const {
        QFile plik(Sciezka(nazwa));
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
        return plik.fileName();
    }

    static QString Sha(const QByteArray& b) {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
    }

    // The account of the fake service, as read from config.ini.
    void UstawKonto() {
        okno.WczytajDaneKonta(Konfiguracja());
        okno.Email = serwis.email;
        okno.Pin = serwis.pin;
        okno.Token = serwis.token;
        okno.Haslo = serwis.haslo;
    }

    QStringList Log() const {
        QStringList linie;
        for (int i = 0; i < okno.ListBoxLog->count(); ++i)
            linie << okno.ListBoxLog->item(i)->text();
        return linie;
    }

    QString Umiesc(const QByteArray& tresc, QString nazwa = QString(),
                   const QString& czas = QStringLiteral("2024-05-01 12:00:00")) {
        if (nazwa.isEmpty())
            nazwa = Sha(tresc);
        // Listed with the hash it was sent with, as a copy made by this program is.
        serwis.elementy[nazwa] = {
            .zaszyfrowany = serwis.Zaszyfruj(tresc), .modifytime = czas, .filehash = Sha(tresc)};
        return nazwa;
    }

    SerwisKopiiTestowy serwis;
    QTemporaryDir folder;
    ZainstalowanaInterakcjaTestowa interakcja;
    ZainstalowaneSrodowiskoTestowe srodowisko;
    ZainstalowanyWykonawcaDialogowTestowy dialogi;
    TOKRightDlg dialogKonta;
    TBackupOnlineForm okno{&dialogKonta};
};
