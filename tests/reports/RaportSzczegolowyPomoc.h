#pragma once

#include "fakes/InterakcjaTestowa.h"
#include "model/Obiekty.h"
#include "model/TestModelu.h"
#include "reports/DokumentRaportu.h"
#include "reports/RaportStatystyka.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

// A type "MON" of a few text attributes, entries of it, pictures in the media store, and the
// report host with an A4 PDF printer, margins 15 mm left and right.
class TestSzczegolow : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        gFolderRaporty = m_folder.path() + QStringLiteral("/Raporty/");
        gFolderMultimedia = m_folder.path() + QStringLiteral("/Multimedia/");
        QDir().mkpath(gFolderRaporty);
        QDir().mkpath(gFolderMultimedia);
        gMarginL = gMarginR = 15;
        gMarginT = gMarginB = 20;
        QPrinter& d = m_wydruk.Drukarka();
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setPageSize(QPageSize(QPageSize::A4));
        d.setPageOrientation(QPageLayout::Portrait);
        m_zbior = Zbior(QStringLiteral("MON"), {{1, "Nazwa"},
                                                {101, "Kraj"},
                                                {102, "Rok"},
                                                {103, "Opis"},
                                                {104, "Metal"},
                                                {105, "Nominał"}});
    }

    KWModulItem* Zbior(const QString& kod, std::initializer_list<std::pair<int, const char*>> atr) {
        auto modul =
            std::make_unique<KWModulItem>(kod + QStringLiteral(" (zbiór)"), QString(), kod);
        for (const auto& [numer, nazwa] : atr) {
            auto opis = std::make_unique<TOpisAtr>(numer, QString::fromUtf8(nazwa), 100);
            opis->Type = QStringLiteral("TEXT");
            modul->DodajAtrybut(std::move(opis));
        }
        return gBaza->DodajModul(std::move(modul));
    }

    // An entry of "MON" with those values (attribute number, text).
    TObiektPX* Wpis(const QString& nazwa,
                    std::initializer_list<std::pair<int, QString>> wartosci = {}) {
        TObiektPX* w = DodajObiekt(QStringLiteral("MON"));
        w->UstawWartosc(1, nazwa, true);
        for (const auto& [numer, tekst] : wartosci)
            w->UstawWartosc(numer, tekst, true);
        return w;
    }

    // A picture of that size in the media store, attached to the entry (its print flag off:
    // the report prints every photo anyway).
    void DodajZdjecie(TObiektPX* w, QSize rozmiar, QColor kolor = Qt::darkCyan) {
        const QString nazwa = QStringLiteral("z%1.jpg").arg(++m_zdjec);
        QImage obraz(rozmiar, QImage::Format_RGB32);
        obraz.fill(kolor);
        ASSERT_TRUE(obraz.save(gFolderMultimedia + nazwa, "JPEG"));
        w->Zdjecia.push_back(TPlikM{QLatin1Char('#') + nazwa, nazwa, QString(), QString()});
    }

    // A description with the columns of those attributes, titled by attribute 1.
    RaportStatystyka Opis(std::initializer_list<int> kody = {101, 102, 103, 104, 105}) const {
        RaportStatystyka opis;
        opis.NumerAtrybutuTytulu = 1;
        opis.MaksWysokoscZdjecia = 0;
        for (int kod : kody) {
            const TOpisAtr* def = m_zbior->ZnajdzAtrybut(kod);
            opis.DodajKolumne({def ? def->Name : QStringLiteral("LP"), kod, 100});
        }
        return opis;
    }

    void Buduj(const RaportStatystyka& opis, const std::vector<const TObiektPX*>& wpisy) {
        ListaGrupRaportu grupy;
        for (const TObiektPX* w : wpisy)
            grupy.Dodaj(QString(), w->ID);
        m_wydruk.RaportSzczegolowy(nullptr, nullptr, opis, grupy, false);
    }

    const DokumentRaportu& D() const { return m_wydruk.Dokument; }

    QTemporaryDir m_folder;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    TfrmPreview m_podglad;
    TFormCreateWydruk m_wydruk{m_podglad};
    KWModulItem* m_zbior = nullptr;
    int m_zdjec = 0;
};

// Reading the built document back.

inline QString TekstAkapitu(const AkapitRaportu& a) {
    QString wynik;
    for (const auto& czesc : a.tresc)
        if (const auto* f = std::get_if<FragmentRaportu>(&czesc))
            wynik += f->tekst;
    return wynik;
}

// The texts of the paragraphs of a container, one per paragraph (nested tables left out).
inline QStringList Akapity(const TrescRaportu& t) {
    QStringList wynik;
    for (const ElementRaportu& e : t.Elementy())
        if (const auto* a = std::get_if<AkapitRaportu>(&e.wartosc))
            wynik << TekstAkapitu(*a);
    return wynik;
}

inline std::vector<const TabelaRaportu*> Tabele(const TrescRaportu& t) {
    std::vector<const TabelaRaportu*> wynik;
    for (const ElementRaportu& e : t.Elementy())
        if (const auto* tab = std::get_if<TabelaRaportu>(&e.wartosc))
            wynik.push_back(tab);
    return wynik;
}

// The widths of the pictures of a container and its nested tables.
inline QList<int> Obrazy(const TrescRaportu& t) {
    QList<int> wynik;
    for (const ElementRaportu& e : t.Elementy()) {
        if (const auto* a = std::get_if<AkapitRaportu>(&e.wartosc)) {
            for (const auto& czesc : a->tresc)
                if (const auto* o = std::get_if<ObrazRaportu>(&czesc))
                    wynik << o->rozmiar.width();
        } else {
            for (const auto& wiersz : std::get<TabelaRaportu>(e.wartosc).wiersze)
                for (const KomorkaRaportu& k : wiersz)
                    wynik << Obrazy(k.tresc);
        }
    }
    return wynik;
}

// The top-level blocks in short: "A<text style>/<paragraph style>[!]:<text>" for a paragraph
// (! when it starts a page), "T<name>" for a table.
inline QStringList Zarys(const TrescRaportu& t) {
    QStringList wynik;
    for (const ElementRaportu& e : t.Elementy()) {
        if (const auto* a = std::get_if<AkapitRaportu>(&e.wartosc)) {
            const auto* f = a->tresc.empty() ? nullptr : std::get_if<FragmentRaportu>(&a->tresc[0]);
            wynik << QStringLiteral("A%1/%2%3:%4")
                         .arg(f ? f->styl : -1)
                         .arg(a->styl)
                         .arg(a->nowaStrona ? QStringLiteral("!") : QString())
                         .arg(TekstAkapitu(*a));
        } else {
            wynik << QLatin1Char('T') + std::get<TabelaRaportu>(e.wartosc).nazwa;
        }
    }
    return wynik;
}

// The table's cells row by row, each as its paragraphs joined by "|".
inline QList<QStringList> Komorki(const TabelaRaportu& t) {
    QList<QStringList> wynik;
    for (const auto& wiersz : t.wiersze) {
        QStringList w;
        for (const KomorkaRaportu& k : wiersz)
            w << Akapity(k.tresc).join(QLatin1Char('|'));
        wynik << w;
    }
    return wynik;
}
