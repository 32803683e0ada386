#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

// A settings file in the Windows INI format (config.ini, saved filters, column and attribute
// sets), read and written the way the Windows profile functions do it, so that files written by
// the program on Windows and files edited by hand mean the same here:
// - "[Section]" lines open a section, "key=value" lines are keys; names and values are trimmed
//   and the value is everything after the first "="; lines starting with ";" are comments.
//   Comments, blank lines and lines that are neither stay in the file when it is written back.
// - Section and key names compare without regard to case; when one occurs twice, the first
//   counts. The order of sections and keys in the file is kept.
// - A value in a matching pair of double or single quotes is read without them.
// - The file is UTF-8 (with or without a byte order mark) or code page 1250, decided line by
//   line, so that one line typed in the code page leaves the others alone; it is always written
//   as UTF-8 without a mark, lines ending in "\n".
//
// Every write goes to the file at once, as an atomic replace; a write that does not reach the
// file returns false, leaves the file and this object as they were, and sets OstatniBlad().
// Inside a Partia the writes change only memory and the file is written once at its end.
//
// Used from the GUI thread only.
class PlikIni {
public:
    class Partia;

    // Reads the file; a missing file is an empty INI.
    explicit PlikIni(const QString& sciezka);
    ~PlikIni();
    PlikIni(const PlikIni&) = delete;
    PlikIni& operator=(const PlikIni&) = delete;

    const QString& Sciezka() const { return m_sciezka; }
    // The file is written readable by its owner only (it may hold an account's password).
    void UstawPrywatny(bool prywatny) { m_prywatny = prywatny; }

    // Reads the file again, dropping what memory holds. False when the file exists but cannot
    // be read: the object is then empty and refuses every write, so that a file it could not
    // read is never replaced by the few keys written since.
    bool Wczytaj();

    // The Polish text of the last failure; empty when the last read or write succeeded.
    const QString& OstatniBlad() const { return m_ostatniBlad; }

    // The default when the key is missing; an empty value is a value.
    QString CzytajTekst(const QString& sekcja, const QString& klucz,
                        const QString& domyslny = QString()) const;
    // A decimal integer with an optional sign that fits an int; the default otherwise.
    int CzytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const;
    // A value as CzytajLiczbe reads it: the default when it is not such an integer.
    static int Liczba(const QString& wartosc, int domyslna);
    // Any integer but 0 is true; the default when missing or not an integer.
    bool CzytajLogiczna(const QString& sekcja, const QString& klucz, bool domyslna) const;

    // An existing key keeps its place and spelling and gets the new value; a new key goes after
    // the last key of its section, a new section at the end of the file. Writing the value a
    // key already has writes nothing and returns true.
    bool ZapiszTekst(const QString& sekcja, const QString& klucz, const QString& wartosc);
    bool ZapiszLiczbe(const QString& sekcja, const QString& klucz, int wartosc);
    bool ZapiszLogiczna(const QString& sekcja, const QString& klucz, bool wartosc);

    bool IstniejeSekcja(const QString& sekcja) const;
    bool IstniejeKlucz(const QString& sekcja, const QString& klucz) const;
    // Removes every section of that name, with the lines it holds. Nothing to remove: true.
    bool UsunSekcje(const QString& sekcja);
    // Removes every occurrence of the key in the section, so that no later duplicate comes to
    // light as the key's value. Nothing to remove: true.
    bool UsunKlucz(const QString& sekcja, const QString& klucz);

    // Names as spelled in the file, in file order, each name once.
    QStringList Sekcje() const;
    QStringList Klucze(const QString& sekcja) const;
    // Key and value (as CzytajTekst gives it) in file order, each key once.
    QList<QPair<QString, QString>> WartosciSekcji(const QString& sekcja) const;

    class Pisarz;

private:
    struct Wiersz {
        QString tekst; // the line as it stands in the file, without its end
        QString klucz; // empty unless the line is a key
        QString wartosc;
        bool JestKluczem() const { return !klucz.isEmpty(); }
    };
    struct Sekcja {
        QString nazwa;
        QString naglowek; // the "[...]" line as it stands in the file
        QList<Wiersz> wiersze;
        QHash<QString, qsizetype> indeksKluczy; // folded name -> first line with that key
    };
    struct Tresc {
        QStringList wstep; // lines before the first section
        QList<Sekcja> sekcje;
        QHash<QString, qsizetype> indeksSekcji; // folded name -> first section of that name
    };

    const Sekcja* ZnajdzSekcje(const QString& sekcja) const;
    const Wiersz* ZnajdzKlucz(const QString& sekcja, const QString& klucz) const;
    bool MoznaZmieniac();
    bool PoZmianie(Tresc&& poprzednia);
    bool Zapisz();
    void PoczatekPartii();
    bool KoniecPartii();

    static void IndeksujKlucze(Sekcja& sekcja);
    static void IndeksujSekcje(Tresc& tresc);

    QString m_sciezka;
    bool m_prywatny = false;
    Tresc m_tresc;
    QString m_ostatniBlad;
    bool m_odczytNieudany = false;

    int m_glebokoscPartii = 0;
    bool m_zmienionoWPartii = false;
    bool m_bladWPartii = false;
    Tresc m_przedPartia;
};

// Many writes at once (a column set, the whole config.ini): while a guard lives, writes change
// only memory; when the outermost guard ends, the file is written once. Guards nest and must end
// before the file object does. If that one write fails, memory goes back to what it was when
// the outermost guard began.
class PlikIni::Partia {
public:
    explicit Partia(PlikIni& plik);
    ~Partia();
    Partia(const Partia&) = delete;
    Partia& operator=(const Partia&) = delete;

    // Ends the guard now. For the outermost guard: true when the file was written (or nothing
    // changed) and every write of the batch was accepted. For an inner guard: true when no write
    // has failed so far. Later calls return the same answer. After an implicit end in the
    // destructor, the file's OstatniBlad() tells.
    bool Zakoncz();

private:
    PlikIni* m_plik;
    bool m_wynik = true;
};

// A whole file of many sections (the saved filters) written in one pass and one atomic write,
// without the object above, which would look every name up: the sections in the order given,
// their keys in theirs, after the lines that stood before the first section of the file
// replaced. A value is written as ZapiszTekst writes it. The caller gives each section once
// (names equal but for case count as one: only the first would be read).
class PlikIni::Pisarz {
public:
    explicit Pisarz(const QString& sciezka);

    // False, and the whole write refused, for a name that could not be read back as given.
    bool Sekcja(const QString& nazwa);
    bool Klucz(QLatin1StringView klucz, const QString& wartosc);
    bool Klucz(QLatin1StringView klucz, int wartosc);
    bool Klucz(const QString& klucz, const QString& wartosc);

    // The bytes of sections written so far; a caller notes where each of its sections begins.
    qsizetype Dlugosc() const { return m_gotowe + m_dlugosc; }
    // Whole sections as an earlier writer wrote them (`dlugosc` bytes from `od` of what its
    // ZabierzBajty gave), taken as they are: a section that has not changed is not encoded
    // again, nor copied before the write (the array is shared, not changed).
    void DopiszGotowe(const QByteArray& bajty, qsizetype od, qsizetype dlugosc);
    // The bytes of the sections written, taken out of the writer (it is empty afterwards): one
    // array, made after the write, so that the file is written from the bytes as they stand.
    QByteArray ZabierzBajty();
    // A name was refused: Zapisz will write nothing.
    bool Odmowiono() const { return !m_blad.isEmpty(); }

    // False, with the Polish reason in `blad` and the file as it was, when a name was refused,
    // the file exists but cannot be read, or the write fails.
    bool Zapisz(QString* blad = nullptr);

private:
    bool Odmowa(const QString& powod);
    bool KluczLacinski(QLatin1StringView klucz);
    // Room for `ile` more bytes; where they go. Dopisano says how many were written there.
    char* Miejsce(qsizetype ile) {
        if (m_bajty.size() - m_dlugosc < ile)
            Rosnij(ile);
        return m_bajty.data() + m_dlugosc;
    }
    void Rosnij(qsizetype ile);
    void Dopisano(char* koniec) { m_dlugosc = koniec - m_bajty.data(); }
    // The sections in order: runs of an earlier writer's bytes, between them the bytes encoded
    // here (m_bajty from `od`, `zrodlo` null).
    struct Kawalek {
        QByteArray zrodlo;
        qsizetype od = 0;
        qsizetype dlugosc = 0;
    };
    // The bytes encoded since the last piece become one.
    void ZamknijWlasne();
    // The pieces copied into m_bajty, one piece of its own.
    void Scal();
    void DopiszAscii(QLatin1StringView tekst);
    // The text in UTF-8, each line break made a blank: a value never spans lines.
    void DopiszWJednejLinii(QStringView tekst);

    QString m_sciezka;
    // The sections as the file's bytes, built in place: a save of thousands of sections must not
    // make a string per line, nor convert the whole text once more at the end.
    QByteArray m_bajty;
    qsizetype m_dlugosc = 0; // of m_bajty, the rest is room
    std::vector<Kawalek> m_kawalki;
    qsizetype m_wlasneOd = 0; // in m_bajty, the first byte not yet in a piece
    qsizetype m_gotowe = 0;   // bytes in the pieces of earlier writers
    QString m_blad;
    bool m_wSekcji = false;
};
