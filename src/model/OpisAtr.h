#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

// One attribute definition of a collection type. The names of the stored fields are the keys
// under which the database and template files keep them.
class TOpisAtr {
public:
    TOpisAtr() = default;
    TOpisAtr(int numer, const QString& nazwa, int szerokosc);
    TOpisAtr(const TOpisAtr&) = delete;

    // The definition the fixed import templates make: width 120, aligned by its type.
    static std::unique_ptr<TOpisAtr> ZSzablonuImportu(int numer, const QString& typ,
                                                      const QString& kodImportu,
                                                      const QString& nazwa, const QString& grupa,
                                                      int naLiscie);

    // Every field, the dictionary and the control included; onto itself it does nothing.
    void Kopiuj(const TOpisAtr& zrodlo) { *this = zrodlo; }

    // "[Group] Name", or the name alone without a group.
    QString NazwaZGrupa() const;
    // 0 "L", 1 "R", 2 "C"; any other index leaves the alignment as it is.
    void UstawWyrownanie(int indeks);
    // The index UstawWyrownanie takes for the alignment; -1 for any other text.
    int IndeksWyrownania() const;
    void UstawSlowniki(int lista, int slownik);
    // The alignment by the type code: "C" for TN, "R" for LN, LR, PRICE and DATE, else "L".
    void DomyslneWyrownanie();
    static QString DomyslneWyrownanie(const QString& typ);

    // The dictionary as one text, a value per line, and back.
    QString TekstSlownika() const;
    void UstawTekstSlownika(const QString& tekst);

    bool CzyTEXT() const { return Type == u"TEXT"; }
    bool CzyMEMO() const { return Type == u"MEMO"; }
    bool CzyLN() const { return Type == u"LN"; }
    bool CzyLR() const { return Type == u"LR"; }
    bool CzyTN() const { return Type == u"TN"; }
    bool CzyPRICE() const { return Type == u"PRICE"; }
    bool CzyDATE() const { return Type == u"DATE"; }
    bool CzyLiczbowy() const { return CzyLR() || CzyPRICE() || CzyLN(); }
    // Its values carry a currency: the three money prices and every price.
    bool MaWalute() const { return ID == 21 || ID == 31 || ID == 41 || CzyPRICE(); }
    // Made of other attributes; it holds no value of its own.
    bool CzyZlozony() const { return ComplexAtr1 != -1 || ComplexAtr2 != -1 || ComplexAtr3 != -1; }
    bool CzyTypWpisu() const { return ID == 8; }
    bool CzyUnikalny() const { return Unique == 1; }
    bool CzyPodtytul() const { return SubTitle; }

    bool DoUsuniecia = false; // marked for removal when an optional group is switched off
    QString ImportCode;
    QString ImportPrice;
    int Unique = 0;
    int ID = 0;
    QString Name;
    QString Type = QStringLiteral("TEXT");
    int Width = 100;
    int MemoNumLines = 3;
    bool Common = false; // built in: added by the program itself
    int Lookup = 0;
    int Dictionary = 0;
    QString Group;
    int Precision = 0;
    QString Align;
    int OnList = 0;
    int Edytowalny = 1; // 0 for the computed attributes 6, 7 and 8
    bool SubTitle = false;
    // The entry editor's control for the attribute while the editor's controls exist; never
    // stored. A guarded pointer: it empties itself when the control goes.
    QPointer<QObject> Kontrolka;
    QStringList DictionaryValue;
    int ComplexAtr1 = -1;
    int ComplexAtr2 = -1;
    int ComplexAtr3 = -1;

private:
    // Definitions are copied on purpose only, through Kopiuj.
    TOpisAtr& operator=(const TOpisAtr&) = default;
};

// The alignment code of an attribute's column or cell, as the list and the reports use it: 3 for
// "R", 2 for "C", 1 for anything else.
int KodWyrownania(const TOpisAtr& opis);
