#include "model/TypyAtrybutow.h"

TTypyAtrybutow::TTypyAtrybutow() {
    const char* const wiersze[][2] = {
        {"TEXT", "Tekst"}, {"MEMO", "Opis"},     {"LN", "L. całkowita"}, {"LR", "L. rzeczywista"},
        {"TN", "Tak/Nie"}, {"PRICE", "Cena"}, {"DATE", "Data"},
    };
    int indeks = 0;
    for (const auto& w : wiersze)
        m_wiersze.append({indeks++, QString::fromLatin1(w[0]), QString::fromUtf8(w[1])});
}

QString TTypyAtrybutow::Kod(int indeks) const {
    return indeks >= 0 && indeks < Liczba() ? m_wiersze.at(indeks).Kod : QString();
}

int TTypyAtrybutow::Indeks(const QString& kod) const {
    for (const TTypeAtribute& w : m_wiersze)
        if (w.Kod == kod)
            return w.Indeks;
    return -1;
}

QStringList TTypyAtrybutow::Nazwy() const {
    QStringList nazwy;
    for (const TTypeAtribute& w : m_wiersze)
        nazwy << w.Nazwa;
    return nazwy;
}

const TTypyAtrybutow gTypyAtrybutow;

bool TypTekstowy(const QString& kod) { return kod == u"TEXT"; }
bool TypMemo(const QString& kod) { return kod == u"MEMO"; }
bool TypMaMiejscaDziesietne(const QString& kod) { return kod == u"LR"; }
bool TypMaListeWyboru(const QString& kod) { return kod == u"TEXT" || kod == u"DATE"; }
bool TypMaSlownik(const QString& kod) { return kod != u"TN"; }
