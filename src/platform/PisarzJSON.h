#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A compact JSON text (no white space) written member by member, in the order of the calls:
// services that compare what they receive byte for byte need a fixed member order, which
// QJsonObject does not keep. UTF-8; strings escaped as RFC 8259 asks (quote, backslash and the
// controls below U+0020 as \u00XX); numbers are whole numbers. The caller opens and closes its
// objects and arrays in pairs.
class PisarzJSON {
public:
    void PoczatekObiektu();
    void KoniecObiektu();
    void PoczatekTablicy();
    void KoniecTablicy();

    // A member of the open object: its name, then exactly one value or one object or array.
    void Nazwa(const QString& nazwa);
    void Tekst(const QString& tekst);
    void Liczba(qint64 liczba);

    // A member with a plain value.
    void Pole(const QString& nazwa, const QString& tekst);
    void Pole(const QString& nazwa, qint64 liczba);

    const QByteArray& Wynik() const { return m_wynik; }
    QString WynikTekst() const { return QString::fromUtf8(m_wynik); }

private:
    // A comma before every element of an array and every member of an object but the first.
    void przedWartoscia();
    void otworz(char znak);
    void zamknij(char znak);
    void dopiszTekst(const QString& tekst);

    QByteArray m_wynik;
    QList<bool> m_pierwszy; // one level per open object or array: nothing written in it yet
    bool m_poNazwie = false;
};
