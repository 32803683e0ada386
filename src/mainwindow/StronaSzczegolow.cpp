#include "mainwindow/StronaSzczegolow.h"

#include "model/Liczby.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/RodzajeDokumentow.h"
#include "model/UTILStrStrList.h"
#include "model/Utilfunction.h"
#include "platform/PlikAtomowy.h"
#include "reports/ObrazyRaportu.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kSzerokoscZdjecia = 200;
constexpr int kOcena = 13;
constexpr int kNazwa = 1;

void Zastap(QString& tekst, const char* znacznik, const QString& wartosc) {
    tekst.replace(QLatin1String(znacznik), wartosc, Qt::CaseInsensitive);
}

QString KolorHtml(int kolor) {
    return QStringLiteral("#%1%2%3")
        .arg(kolor & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((kolor >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((kolor >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString Atrybut(const QString& tekst) {
    return tekst.toHtmlEscaped();
}

// One row of the attribute table; StronaZWartosciamiPodNazwami reads the rows back by it.
const QString kWiersz =
    QStringLiteral("<tr class=\"%1\"><td class=\"AttributeName\" width=\"150\">%2:"
                   "</td><td class=\"AttributeValue\">%3</td></tr>");

// A number with its thousands, its currency or its unit is one word: "99 999", "12,50 PLN",
// "5 zł", "3 233,33 %" and "PLN 12,50" must never be read as two lines.
QString NierozdzielneLiczby(QString tekst) {
    static const QRegularExpression spacje(QStringLiteral(
        "(?<=\\d) (?=\\d)|(?<=\\d) (?=[^\\s\\d]{1,4}(?:\\s|$))|(?<=\\b\\p{Lu}{3}) (?=\\d)"));
    tekst.replace(spacje, QString(QChar(0x00A0)));
    return tekst;
}

class Wiersze {
public:
    void Dodaj(const QString& nazwa, const QString& wartoscHtml) {
        m_html +=
            kWiersz.arg(m_liczba % 2 == 0 ? QStringLiteral("row_odd") : QStringLiteral("row_even"),
                        TekstNaHTML(nazwa), wartoscHtml);
        ++m_liczba;
    }
    const QString& Html() const { return m_html; }

private:
    QString m_html;
    int m_liczba = 0;
};

QString Dokumenty(const TObiektPX& obiekt) {
    if (obiekt.Dokumenty.empty())
        return QString();
    QString html = QStringLiteral("<OL style=\"padding-left:16px;margin-bottom:4px;\">");
    for (const TPlikM& dokument : obiekt.Dokumenty) {
        const QString sciezka = PelnaSciezkaPliku(dokument, true);
        const QString nazwa = TekstNaHTML(dokument.Nazwa);
        html += QStringLiteral("<LI style=\"margin-bottom:3px;\">");
        if (CzyAdresURL(dokument))
            html += QStringLiteral("<a href=\"%1\">%2</a>").arg(Atrybut(sciezka), nazwa);
        else if (!sciezka.isEmpty() && QFileInfo::exists(sciezka))
            html += QStringLiteral("<A href=\"%1\">%2</a>")
                        .arg(LinkSzczegolow(QStringLiteral("lf_"), sciezka), nazwa);
        else
            html +=
                nazwa +
                QStringLiteral("<BR><span class=\"Documents\">%1</span>").arg(TekstNaHTML(sciezka));
        html += QStringLiteral("</LI>");
    }
    return html + QStringLiteral("</OL>");
}

QString Ocena(const DaneStronySzczegolow& dane) {
    if (!dane.modul->CzyOceniany())
        return QString();
    QString tekst = dane.obiekt->WartoscSurowa(kOcena);
    tekst.remove(u' ');
    int ocena = 0;
    TekstNaLiczbeCalkowita(tekst, ocena, 0);
    ocena = std::clamp(ocena, 0, 10);
    QString html = QStringLiteral("<HR class=\"GradeHR\">");
    for (int i = 0; i < 10; ++i)
        html +=
            QStringLiteral("<img width=\"20\" border=\"0\" SRC=\"%1\"> ")
                .arg(Atrybut(dane.folderProgramu + (i < ocena ? QStringLiteral("IMG/on.png")
                                                              : QStringLiteral("IMG/off.png"))));
    return html;
}

QString StronaBezObiektu(QString strona, const DaneStronySzczegolow& dane) {
    Zastap(strona, "<#TITLE>", QStringLiteral("&nbsp;"));
    Zastap(strona, "<#SUBTITLE>", QStringLiteral("&nbsp;"));
    Zastap(strona, "<#PAGETITLE>", QString());
    Zastap(strona, "<#BACK_COLOR>", KolorHtml(dane.kolorTla));
    Zastap(strona, "<#EMPTY_TEXT>", QStringLiteral("Wybierz element do podglądu."));
    Zastap(strona, "<#WEBPAGE>", Atrybut(dane.adresSklepu));
    return strona;
}

} // namespace

QString StronaZWartosciamiPodNazwami(const QString& strona) {
    // The rows as kWiersz writes them; the name column gives up its width to the values.
    static const QRegularExpression wiersz(QStringLiteral(
        "<tr class=\"(row_odd|row_even)\"><td class=\"AttributeName\" width=\"150\">(.*?):"
        "</td><td class=\"AttributeValue\">"));
    QString wynik = strona;
    wynik.replace(wiersz, QStringLiteral("<tr class=\"\\1\"><td class=\"AttributeName\">\\2:</td>"
                                         "</tr><tr class=\"\\1\"><td class=\"AttributeValue\">"));
    return wynik;
}

QString LinkSzczegolow(const QString& przedrostek, const QString& sciezka) {
    return przedrostek + QString::fromLatin1(QUrl::toPercentEncoding(sciezka));
}

CelLinku RozpoznajLink(const QUrl& adres, const QString& folderRaporty) {
    const QString schemat = adres.scheme().toLower();
    if (schemat == u"http" || schemat == u"https" || schemat == u"ftp" || schemat == u"mailto")
        return {CelLinku::Adres, adres.toString(QUrl::FullyEncoded)};
    const QString sciezka = adres.path(QUrl::FullyEncoded);
    const QString nazwa = sciezka.mid(sciezka.lastIndexOf(u'/') + 1);
    if (nazwa.startsWith(u"lf_"))
        return {CelLinku::Dokument, QUrl::fromPercentEncoding(nazwa.mid(3).toLatin1())};
    if (nazwa.startsWith(u"zw_"))
        return {CelLinku::Zdjecie, QUrl::fromPercentEncoding(nazwa.mid(3).toLatin1())};
    if (nazwa.isEmpty() || nazwa == u"details.html")
        return {};
    return {CelLinku::PlikRaportow, folderRaporty + QUrl::fromPercentEncoding(nazwa.toLatin1())};
}

QString SzablonStronySzczegolow(const QString& folderProgramu, bool zObiektem) {
    if (!zObiektem)
        return folderProgramu + QStringLiteral("Reports/empty.html");
    const QString wlasny = folderProgramu + QStringLiteral("Reports/detail_user.html");
    return QFileInfo::exists(wlasny) ? wlasny
                                     : folderProgramu + QStringLiteral("Reports/detail.html");
}

QString CzytajSzablon(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bajty = plik.readAll();
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty.remove(0, 3);
    return QString::fromUtf8(bajty);
}

bool ZapiszStroneSzczegolow(const QString& sciezka, const QString& html) {
    QString tekst = html;
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    tekst.replace(u'\n', QLatin1String("\r\n"));
    return ZapiszPlikAtomowo(sciezka, QByteArray("\xEF\xBB\xBF") + tekst.toUtf8());
}

QString StronaSzczegolow(const DaneStronySzczegolow& dane) {
    if (!dane.obiekt || !dane.modul)
        return StronaBezObiektu(dane.szablon, dane);
    const TObiektPX& obiekt = *dane.obiekt;
    QString strona = dane.szablon;
    Zastap(strona, "<#TITLE>", TekstNaHTML(obiekt.WartoscWyswietlana(kNazwa)));
    Zastap(strona, "<#PAGETITLE>", QString());
    Zastap(strona, "<#BACK_COLOR>", KolorHtml(dane.kolorTla));
    Zastap(strona, "<#WEBPAGE>", Atrybut(dane.adresSklepu));

    Wiersze wiersze;
    QString podtytul;
    const int liczba = dane.zestaw ? dane.zestaw->Liczba() : 0;
    for (int i = 0; i < liczba; ++i) {
        bool liczbowy = false;
        const int numer = dane.zestaw->Klucz(i).mid(5).toInt(&liczbowy);
        const TOpisAtr* opis = liczbowy ? dane.modul->ZnajdzAtrybut(numer) : nullptr;
        if (!opis || numer == kNazwa || (numer == kOcena && !dane.modul->CzyOceniany()))
            continue;
        const QString wartosc = obiekt.WartoscWyswietlana(numer, opis).trimmed();
        const QString html = TekstNaHTML(NierozdzielneLiczby(wartosc));
        if (opis->CzyPodtytul() && !wartosc.isEmpty())
            podtytul += (podtytul.isEmpty() ? QString() : QStringLiteral(" | ")) + html;
        if (!wartosc.isEmpty() && wartosc != u"0" && wartosc != u"0,00")
            wiersze.Dodaj(opis->NazwaZGrupa(), html);
    }

    const int kolumny = dane.dwieKolumny ? 2 : 1;
    QString komorki;
    QString dalsze;
    for (int n = 1; n <= int(obiekt.Zdjecia.size()); ++n) {
        const TPlikM& zdjecie = obiekt.Zdjecia[size_t(n - 1)];
        const QString sciezka = PelnaSciezkaPliku(zdjecie, true);
        const QString plik = QStringLiteral("img_%1.jpeg").arg(n);
        QFile::remove(dane.folderRaporty + plik);
        ZmniejszDoSzerokosci(sciezka, kSzerokoscZdjecia, dane.folderRaporty + plik);
        const QString komorka =
            QStringLiteral("<A href=\"%1\"><IMG class=\"pictureIMG\" SRC=\"%2\" ALT=\"%3\"></A>")
                .arg(LinkSzczegolow(QStringLiteral("zw_"), sciezka), plik, Atrybut(zdjecie.Nazwa));
        if (n <= kolumny)
            komorki +=
                QStringLiteral("<td class=\"pictureTD\">") + komorka + QStringLiteral("</td>");
        else
            dalsze += QStringLiteral("<div class=\"pictureTD\" style=\"margin-bottom:3px\">") +
                      komorka + QStringLiteral("</div>");
    }
    Zastap(strona, "<#PICTURES>",
           komorki.isEmpty()
               ? QString()
               : QStringLiteral("<tr height=\"100\"><td><table style=\"width:100%;margin-left: "
                                "0px;\" class=\"TablePictures\"><tr>") +
                     komorki + QStringLiteral("</tr></table></td></tr>"));

    const QString dokumenty = Dokumenty(obiekt);
    if (!dokumenty.isEmpty())
        wiersze.Dodaj(QStringLiteral("Linki"), dokumenty);
    if (!dalsze.isEmpty())
        wiersze.Dodaj(QStringLiteral("Zdjęcia"), dalsze);

    Zastap(strona, "<#SUBTITLE>", podtytul);
    Zastap(strona, "<#GRADE>", Ocena(dane));
    Zastap(strona, "<#ATTRIBUTES>", wiersze.Html());
    Zastap(strona, "<#DOCUMENTS>", QString());
    return strona;
}
