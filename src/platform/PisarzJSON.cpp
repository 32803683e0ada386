/*
 * Appends JSON straight to m_wynik, with the stack m_pierwszy deciding where commas go. Names,
 * values and opening brackets pass through przedWartoscia before they write anything. Nazwa leaves
 * m_poNazwie set, so the value that follows its colon gets no comma.
 */
#include "platform/PisarzJSON.h"

void PisarzJSON::przedWartoscia() {
    if (m_poNazwie) {
        m_poNazwie = false;
        return;
    }
    if (!m_pierwszy.isEmpty()) {
        if (!m_pierwszy.last())
            m_wynik += ',';
        m_pierwszy.last() = false;
    }
}

void PisarzJSON::otworz(char znak) {
    przedWartoscia();
    m_wynik += znak;
    // Pushed only after przedWartoscia, which must see the enclosing level's flag to place the
    // comma before this bracket.
    m_pierwszy.append(true);
}

void PisarzJSON::PoczatekObiektu() {
    otworz('{');
}

void PisarzJSON::zamknij(char znak) {
    m_wynik += znak;
    if (!m_pierwszy.isEmpty())
        m_pierwszy.removeLast();
}

void PisarzJSON::KoniecObiektu() {
    zamknij('}');
}

void PisarzJSON::PoczatekTablicy() {
    otworz('[');
}

void PisarzJSON::KoniecTablicy() {
    zamknij(']');
}

void PisarzJSON::Nazwa(const QString& nazwa) {
    przedWartoscia();
    dopiszTekst(nazwa);
    m_wynik += ':';
    m_poNazwie = true;
}

void PisarzJSON::Tekst(const QString& tekst) {
    przedWartoscia();
    dopiszTekst(tekst);
}

void PisarzJSON::Liczba(qint64 liczba) {
    przedWartoscia();
    m_wynik += QByteArray::number(liczba);
}

void PisarzJSON::Pole(const QString& nazwa, const QString& tekst) {
    Nazwa(nazwa);
    Tekst(tekst);
}

void PisarzJSON::Pole(const QString& nazwa, qint64 liczba) {
    Nazwa(nazwa);
    Liczba(liczba);
}

void PisarzJSON::dopiszTekst(const QString& tekst) {
    static const char kCyfry[] = "0123456789abcdef";
    const QByteArray utf8 = tekst.toUtf8();
    // No reserve here: one of exactly the size needed would make every text that follows
    // move the whole output again; appending lets the buffer grow by halves.
    m_wynik += '"';
    const char* poczatek = utf8.constData();
    const char* const koniec = poczatek + utf8.size();
    for (const char* p = poczatek; p != koniec; ++p) {
        // Unsigned, because bytes of multi-byte characters are 0x80 and up and as a signed char
        // would pass for controls.
        const auto bajt = static_cast<unsigned char>(*p);
        if (*p != '"' && *p != '\\' && bajt >= 0x20)
            continue;
        // Flushes the plain run before the escaped byte: for a"b this writes a, then \", and the
        // run restarts at b.
        m_wynik.append(poczatek, p - poczatek);
        if (bajt < 0x20) {
            m_wynik += "\\u00";
            m_wynik += kCyfry[bajt >> 4];
            m_wynik += kCyfry[bajt & 0xF];
        } else {
            m_wynik += '\\';
            m_wynik += *p;
        }
        poczatek = p + 1;
    }
    m_wynik.append(poczatek, koniec - poczatek);
    m_wynik += '"';
}
