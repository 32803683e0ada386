#pragma once

#include <QString>
#include <QUrl>

class KWModulItem;
class TObiektPX;
class UTILStrStrList;

// What the details page of one entry is made of; no window is needed to make it.
struct DaneStronySzczegolow {
    QString szablon;                        // the template's text
    const TObiektPX* obiekt = nullptr;      // nullptr: the page without an entry
    const KWModulItem* modul = nullptr;     // the entry's type
    const UTILStrStrList* zestaw = nullptr; // the attribute set, keys "1000_7" in set order
    QString folderRaporty;                  // where the page's pictures are written
    QString folderProgramu;                 // holds IMG/on.png and IMG/off.png
    int kolorTla = 0;                       // 0x00BBGGRR
    QString adresSklepu;
    bool dwieKolumny = true; // photos in two columns
};

// The page with every marker of the template replaced. The entry's photos are written beside
// it, "img_" + n + ".jpeg" scaled to 200 pixels wide. Every text of the entry goes into the page
// escaped, so that "<" shows as written and never reads as a marker.
QString StronaSzczegolow(const DaneStronySzczegolow& dane);

// The same page with each value in a row of its own under its name, for a pane too narrow to
// hold a value beside the name's column.
QString StronaZWartosciamiPodNazwami(const QString& strona);

// The template of the page: the user's own "detail_user.html" when there is one, else
// "detail.html"; "empty.html" without an entry.
QString SzablonStronySzczegolow(const QString& folderProgramu, bool zObiektem);
// The template's text (UTF-8, a byte order mark skipped); "" when it cannot be read.
QString CzytajSzablon(const QString& sciezka);
// "details.html" as a browser elsewhere reads it: UTF-8 with a byte order mark, CR LF lines.
bool ZapiszStroneSzczegolow(const QString& sciezka, const QString& html);

// Links of the page to a file ("lf_") or a photo ("zw_"): the path percent-encoded, so that
// ":", "#", "%" and blanks survive the browser's parsing of the address.
QString LinkSzczegolow(const QString& przedrostek, const QString& sciezka);

// What a click on a link of the page asks for.
struct CelLinku {
    enum Rodzaj { Nic, Dokument, Zdjecie, Adres, PlikRaportow };
    Rodzaj rodzaj = Nic;
    QString cel; // the path or address
    bool operator==(const CelLinku&) const = default;
};
CelLinku RozpoznajLink(const QUrl& adres, const QString& folderRaporty);
