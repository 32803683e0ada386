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
    m_wynik.reserve(m_wynik.size() + utf8.size() + 2);
    m_wynik += '"';
    for (const char c : utf8) {
        const auto bajt = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_wynik += '\\';
            m_wynik += c;
        } else if (bajt < 0x20) {
            m_wynik += "\\u00";
            m_wynik += kCyfry[bajt >> 4];
            m_wynik += kCyfry[bajt & 0xF];
        } else {
            m_wynik += c;
        }
    }
    m_wynik += '"';
}
