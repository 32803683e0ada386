// A developer's caller of the person picker: opens it on a genealogy file, as a window that
// links catalogue entries to persons would, and prints the persons chosen.
//
//   wybor_osoby <plik> [--cache FOLDER] [--szukaj TEKST] [--sortuj KOLUMNA]... [--zrzut P.png]
//   wybor_osoby --generuj N <plik.kw8>   (a test file of N persons with pictures beside it)

#include "editing/Malowanie.h"
#include "genealogy/KWBaza.h"
#include "genealogy/gui/TFormListaOsobGQ.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/InterakcjaQt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTextStream>
#include <QTreeView>
#include <cstdio>

namespace {

// Writes a repeatable test file: every value is worked out from the person's number, so the same
// count gives the same persons. Twelve pictures are made first and shared among all of them.
// Returns 1 if the genealogy file cannot be opened, at which point the pictures are already
// written.
int Generuj(int n, const QString& sciezka) {
    const QString folder = QFileInfo(sciezka).absolutePath() + QStringLiteral("/multimedia/");
    QDir().mkpath(folder);
    const char* nazwiska[] = {"Kowalski", "Nowak",       "Wiśniewski", "Wójcik",    "Kowalczyk",
                              "Kamiński", "Lewandowski", "Zieliński",  "Szymański", "Woźniak"};
    const char* imiona[] = {"Jan", "Anna", "Piotr", "Maria", "Józef", "Zofia", "Stanisław", "Ewa"};
    const int zdjec = 12;
    for (int i = 1; i <= zdjec; ++i) {
        QImage obraz(120, 160, QImage::Format_RGB32);
        obraz.fill(QColor::fromHsv((i * 29) % 360, 90, 230));
        QPainter p(&obraz);
        p.setBrush(QColor::fromHsv((i * 29) % 360, 160, 150));
        p.drawEllipse(35, 25, 50, 60);
        p.drawRoundedRect(20, 95, 80, 70, 20, 20);
        // Painting has to end before the image is saved, as the painter is still active on it
        // until then.
        p.end();
        obraz.save(folder + QStringLiteral("osoba%1.png").arg(i));
    }
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return 1;
    QTextStream s(&plik);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaKW8>\n<Osoby>\n";
    for (int i = 1; i <= n; ++i) {
        const bool kobieta = i % 2 == 0;
        QString nazwisko = QString::fromUtf8(nazwiska[i % 10]);
        // Women have even numbers. A surname ending in "ski" gets its feminine form by swapping
        // the last letter, so person 2 becomes "Wiśniewska", while "Kowalczyk" for person 4 stays
        // as it is.
        if (kobieta && nazwisko.endsWith(u"ski"))
            nazwisko.chop(1), nazwisko += u'a';
        // Birth years run from 1850 to 2009. Those born before 1940 are dead, and so is every
        // seventh person.
        const int rok = 1850 + (i * 37) % 160;
        const bool zmarla = rok < 1940 || i % 7 == 0;
        // Men's names stand at even places of the table and women's at odd ones: person 6 gets 3 *
        // 2 + 1 = 7, "Ewa". Dates are "#1" followed by day, month and year, so person 1 has
        // "#102021887". Days stop at 28, which every month has.
        s << "<Osoba ID=\"" << i << "\" ImiePierwsze=\""
          << imiona[(i / 2) % 4 * 2 + (kobieta ? 1 : 0)] << "\" Nazwisko=\"" << nazwisko
          << "\" Plec=\"" << (kobieta ? 0 : 1) << "\" Dataur=\"#1"
          << QString::asprintf("%02d%02d%04d", 1 + i % 28, 1 + i % 12, rok) << "\" Miejsceur=\""
          << (i % 3 ? "Kraków" : "Tarnów") << "\" Zmarla=\"" << (zmarla ? 1 : 0) << "\"";
        // Dead persons whose number divides by five get no date, so the file also holds deaths
        // without one. The others die 40 to 79 years after birth: person 1 in 1887 + 41 = 1928.
        if (zmarla && i % 5)
            s << " Datazg=\"#1"
              << QString::asprintf("%02d%02d%04d", 1 + i % 27, 1 + i % 11, rok + 40 + i % 40)
              << "\"";
        if (kobieta && i % 4 == 0)
            s << " Rodowe=\"" << nazwiska[(i + 3) % 10] << "a\"";
        s << " Identyfikator=\"" << i * 3 << "\"";
        // Every third person has no picture, written as -1. The rest point to one of the twelve
        // entries written below: person 1 to 1002, person 11 to 1012.
        s << " IdZdjecieDomyslne=\"" << (i % 3 == 0 ? -1 : 1000 + i % zdjec + 1) << "\"/>\n";
    }
    s << "</Osoby>\n<Zdjecia>\n";
    for (int i = 1; i <= zdjec; ++i)
        s << "<Zdjecie ID=\"" << 1000 + i << "\" Plik=\"[#]\\osoba" << i << ".png\"/>\n";
    s << "</Zdjecia>\n</BazaKW8>\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QStringList argumenty = aplikacja.arguments().mid(1);
    // Has to come before the next check, which answers any first argument starting with "--" with
    // the usage text. A count that is no number becomes 0 and gives a file without persons.
    if (argumenty.size() == 3 && argumenty[0] == u"--generuj")
        return Generuj(argumenty[1].toInt(), argumenty[2]);
    if (argumenty.isEmpty() || argumenty[0].startsWith(u"--")) {
        std::fprintf(stderr, "wybor_osoby <plik> [--cache F] [--szukaj T] [--sortuj K]... "
                             "[--zrzut P.png]\n");
        return 2;
    }
    // The interaction and the painter are installed before the window exists, so they are in place
    // for whatever it reports or draws while loading.
    UstawInterakcje(std::make_unique<InterakcjaQt>());
    UstawMalarzaZdjec([](QImage& obraz, const QString& plik) {
        QPainter p(&obraz);
        RysujPodgladZdjecia(p, obraz.rect(), 15, true, plik, 0x00FFFFFF, false, true, true);
    });

    TFormListaOsobGQ okno;
    okno.PlikDoWczytania = argumenty[0];
    okno.WczytajPrzyAktywacji = true;
    okno.AktywacjaOczekuje = true;
    QString szukaj, zrzut;
    QList<int> sortowania;
    // Options are read in pairs of name and value. A last name without a value is ignored, and so
    // is a pair with an unknown name.
    for (int i = 1; i + 1 < argumenty.size(); i += 2) {
        if (argumenty[i] == u"--cache")
            okno.FolderZdjec = argumenty[i + 1];
        else if (argumenty[i] == u"--szukaj")
            szukaj = argumenty[i + 1];
        else if (argumenty[i] == u"--sortuj")
            sortowania << argumenty[i + 1].toInt();
        else if (argumenty[i] == u"--zrzut")
            zrzut = argumenty[i + 1];
    }

    // For a screenshot the window is shown without waiting for a user. Events are handled first so
    // that the file is loaded before the search text and the sorting are applied. Naming a column
    // twice in a row reverses its order, as two clicks would.
    if (!zrzut.isEmpty()) {
        okno.show();
        QApplication::processEvents();
        QApplication::processEvents();
        okno.findChild<QLineEdit*>(QStringLiteral("EditSzukaj"))->setText(szukaj);
        for (int kolumna : sortowania)
            okno.ListViewOsobyColumnClick(kolumna);
        auto* lista = okno.findChild<QTreeView*>(QStringLiteral("ListViewOsoby"));
        if (lista->model()->rowCount() > 0)
            lista->setCurrentIndex(lista->model()->index(0, 0));
        // Draws the selected person's picture now, without waiting for the timer, so that it is in
        // the grabbed image.
        okno.TimerPokazZdjecieTimer();
        QApplication::processEvents();
        okno.grab().save(zrzut);
        std::printf("%s\n", qPrintable(okno.findChild<QWidget*>(QStringLiteral("LabelIlosc"))
                                           ->property("text")
                                           .toString()));
        return 0;
    }

    WykonajDialog(okno);
    for (int id : okno.WybraneOsoby)
        std::printf("%d\n", id);
    std::printf("Identyfikator: %s\n", qPrintable(okno.WybranyIdentyfikator));
    return 0;
}
