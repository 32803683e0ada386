#include "model/OpisAtr.h"

TOpisAtr::TOpisAtr(int numer, const QString& nazwa, int szerokosc)
    : ID(numer), Name(nazwa), Width(szerokosc), Align(QStringLiteral("L")) {}

std::unique_ptr<TOpisAtr> TOpisAtr::ZSzablonuImportu(int numer, const QString& typ,
                                                     const QString& kodImportu,
                                                     const QString& nazwa, const QString& grupa,
                                                     int naLiscie) {
    auto opis = std::make_unique<TOpisAtr>();
    opis->Width = 120;
    opis->MemoNumLines = 3;
    opis->Edytowalny = 1;
    opis->ID = numer;
    opis->Type = typ;
    opis->ImportCode = kodImportu;
    opis->Name = nazwa;
    opis->Group = grupa;
    opis->OnList = naLiscie;
    opis->DomyslneWyrownanie();
    return opis;
}

QString TOpisAtr::NazwaZGrupa() const {
    if (Group.isEmpty())
        return Name;
    return u'[' + Group + QStringLiteral("] ") + Name;
}

void TOpisAtr::UstawWyrownanie(int indeks) {
    static const char* const kody[] = {"L", "R", "C"};
    if (indeks >= 0 && indeks <= 2)
        Align = QLatin1String(kody[indeks]);
}

int TOpisAtr::IndeksWyrownania() const {
    if (Align == u"L")
        return 0;
    if (Align == u"R")
        return 1;
    if (Align == u"C")
        return 2;
    return -1;
}

void TOpisAtr::UstawSlowniki(int lista, int slownik) {
    Lookup = lista;
    Dictionary = slownik;
}

void TOpisAtr::DomyslneWyrownanie() {
    Align = DomyslneWyrownanie(Type);
}

QString TOpisAtr::DomyslneWyrownanie(const QString& typ) {
    if (typ == u"TN")
        return QStringLiteral("C");
    if (typ == u"LN" || typ == u"LR" || typ == u"PRICE" || typ == u"DATE")
        return QStringLiteral("R");
    return QStringLiteral("L");
}

QString TOpisAtr::TekstSlownika() const {
    QString tekst;
    for (const QString& wartosc : DictionaryValue)
        tekst += wartosc + u'\n';
    return tekst;
}

void TOpisAtr::UstawTekstSlownika(const QString& tekst) {
    QString jednolity = tekst;
    jednolity.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    DictionaryValue = jednolity.split(u'\n');
    // A final line break ends the last value; it does not start an empty one.
    if (!DictionaryValue.isEmpty() && DictionaryValue.last().isEmpty())
        DictionaryValue.removeLast();
}

int KodWyrownania(const TOpisAtr& opis) {
    if (opis.Align == u"R")
        return 3;
    if (opis.Align == u"C")
        return 2;
    return 1;
}
