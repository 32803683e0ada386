#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

class PlikAtomowy;

// Writes a large XML document straight into a file, element by element, without building it in
// memory first: the database of 100 000 entries is written this way. The output is what
// DokumentXML saves without indentation: the UTF-8 declaration, the elements on one line, a line
// break at the end; attribute values escaped so that they read back exactly (line breaks and tabs
// as character references), less the characters XML cannot carry at all (the other control
// characters, U+FFFE, U+FFFF), which are left out so that the file always reads back.
class PisarzXML {
public:
    explicit PisarzXML(PlikAtomowy& plik);

    void OtworzElement(const char* nazwa);
    // Attributes of the element opened last, before any child of it.
    void Atrybut(const char* nazwa, QStringView wartosc);
    void Atrybut(const char* nazwa, qint64 liczba);
    void ZamknijElement();
    // Closes what is open and writes the rest; false when anything failed on the way.
    bool Zakoncz();

private:
    void domknijPoczatek();
    // Room for so many bytes at the end of the buffer; a full buffer goes to the file first.
    char* miejsce(qsizetype potrzeba);
    void dopisz(const char* tekst);
    void oproznij();

    PlikAtomowy& m_plik;
    QByteArray m_bufor; // a megabyte, written out whenever it fills
    qsizetype m_dlugosc = 0;
    std::vector<const char*> m_otwarte; // names of the elements open, innermost last
    bool m_poczatekOtwarty = false;
};
