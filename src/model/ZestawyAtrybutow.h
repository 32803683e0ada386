#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class PlikIni;

// One entry of an attribute set as the file holds it; each reader decides what a missing or
// bad value means for it.
struct WpisZestawuAtrybutow {
    QString Nazwa;             // the display name when the set was saved
    QString Szerokosc = "100"; // "Width_" + j, "100" when missing
    QString Kod;               // "Code_" + j, empty when missing
    bool operator==(const WpisZestawuAtrybutow&) const = default;
};

// The attribute sets of one collection type, PlikUstawienZbioru(code, ".set"): "Dataset" lists
// the set names ("Count", "Set_" + i); each set has a section of its own ("Count", then
// "Name_", "Width_", "Code_" + j). The file is read when the object is made; every change is
// written at once, in one atomic write, and a failed write is shown to the user.
class ZestawyAtrybutow {
public:
    static constexpr const char* kSekcjaListy = "Dataset";
    static constexpr const char* kZestawDomyslny = "*";

    explicit ZestawyAtrybutow(const QString& kod);
    ~ZestawyAtrybutow();

    // The listed names in list order, empty names left out; "*" is not added here.
    QStringList NazwyZestawow() const;
    bool MaSekcje(const QString& nazwa) const;
    // The set's entries by its "Count"; empty when the section is missing.
    QList<WpisZestawuAtrybutow> Wpisy(const QString& nazwa) const;

    // Writes the set (replacing what its section held up to its new count) and the list of
    // names in one write. False when the write failed (shown).
    bool ZapiszZestaw(const QString& nazwa, const QList<WpisZestawuAtrybutow>& wpisy,
                      const QStringList& nazwy);
    // Adds an empty set at the end of the list unless the file has its section already.
    bool UtworzZestaw(const QString& nazwa);
    // Erases the set's section and writes the list without it; a set without a section is
    // left as it is (true, nothing written).
    bool UsunZestaw(const QString& nazwa, const QStringList& nazwy);

    // A name the file can hold and give back as it was: not empty, no blanks at its ends, no
    // "]" or line break, not beginning with ";" or "[", and not "Dataset" in any case, whose
    // section is the list of names.
    static bool PoprawnaNazwa(const QString& nazwa);
    // The message for a name PoprawnaNazwa refuses.
    static QString KomunikatNazwy(const QString& nazwa);

    const QString& Sciezka() const;

private:
    void ZapiszNazwy(const QStringList& nazwy);
    bool PokazBlad();

    std::unique_ptr<PlikIni> m_plik;
};
