#pragma once

#include "platform/PlikZwykly.h"
#include "platform/RozstrzyganieKodowania.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Every XML file of the catalogue goes through this layer: the database, the collection
// templates and the export files of other programs that the imports read. Texts cross it as
// QString; inside, the document is a pugixml tree.
//
// What a loaded document holds: elements, their text, comments and processing instructions, in
// file order. Text that is only white space between elements is not kept (indentation added by
// another program takes no place among the children); the XML declaration and a DOCTYPE are not
// nodes of the document. Entity and character references are decoded; nothing is ever fetched
// from outside the file.

namespace pugi {
struct xml_node_struct;
}

enum class RodzajWezlaXML {
    Brak,     // the empty handle
    Dokument, // the document itself, parent of the top-level nodes
    Element,
    Tekst, // character data, CDATA sections included
    Komentarz,
    Instrukcja, // processing instruction
    Inny,
};

// Where a new node goes, relative to the node that is asked to insert it.
enum class MiejsceWezlaXML {
    PierwszeDziecko,
    OstatnieDziecko,
    Przed, // a sibling just before (before the root: at the top of the file)
    Po,    // a sibling just after
};

struct AtrybutXML {
    QString nazwa;
    QString wartosc;
};

// An attribute as the parser holds it: UTF-8 name and value, valid while the document is not
// changed. For the readers of large files, which look at every attribute of every element once.
struct AtrybutSurowyXML {
    const char* nazwa;
    const char* wartosc;
};
using AtrybutySuroweXML = QVarLengthArray<AtrybutSurowyXML, 64>;

// A light handle to a node of a DokumentXML, copied by value; it is valid while the document
// lives and the node is in it. Every operation on the empty handle is harmless: queries answer
// empty, changes do nothing and report failure.
class WezelXML {
public:
    WezelXML() = default;

    bool Pusty() const { return wezel_ == nullptr; }
    explicit operator bool() const { return wezel_ != nullptr; }
    friend bool operator==(const WezelXML&, const WezelXML&) = default;

    RodzajWezlaXML Rodzaj() const;
    // The element's name or the instruction's target; "" for other nodes.
    QString Nazwa() const;
    // The same without conversion: UTF-8, valid while the document lives (see AtrybutSurowyXML).
    const char* NazwaSurowa() const;
    // The text of a text node or a comment, the content of an instruction; "" for an element.
    QString Wartosc() const;

    // Empty for the document node.
    WezelXML Rodzic() const;

    // Children of every kind in file order: elements, texts, comments, instructions. A comment
    // counts among the children like an element does.
    WezelXML PierwszeDziecko() const;
    WezelXML Nastepny() const;
    QList<WezelXML> Dzieci() const;
    qsizetype LiczbaDzieci() const;

    // Element children only.
    WezelXML PierwszyElement() const;
    WezelXML NastepnyElement() const;
    QList<WezelXML> Elementy() const;
    // The first child element of that name (names compare exactly, case included).
    WezelXML Dziecko(const QString& nazwa) const;

    // "" when the element has no such attribute.
    QString Atrybut(const QString& nazwa) const;
    bool MaAtrybut(const QString& nazwa) const;
    // In file order.
    QList<AtrybutXML> Atrybuty() const;
    // Replaces the value of an attribute the element has, else appends the attribute; either way
    // the element holds that name once afterwards. False for a node that is not an element.
    bool UstawAtrybut(const QString& nazwa, const QString& wartosc);
    // Every attribute, in file order, without conversion (see AtrybutSurowyXML).
    void AtrybutySurowe(AtrybutySuroweXML& cel) const;
    // Appends an attribute the caller knows the element does not have yet (a writer filling a
    // new element), without looking for it first. The name is plain ASCII.
    bool DopiszAtrybut(const char* nazwa, const QString& wartosc);
    bool DopiszAtrybut(const char* nazwa, const QByteArray& wartoscUtf8);
    // Removes every attribute of that name; false when there was none.
    bool UsunAtrybut(const QString& nazwa);

    // The element's first text child (its whole text when it has no child elements); for a text
    // node, its own text.
    QString Tekst() const;
    // Replaces the element's first text child, or adds one; false for other nodes than elements
    // and texts.
    bool UstawTekst(const QString& tekst);

    // Appends a child element; empty when this node cannot have one (a text, a comment, the
    // document node once it has its root).
    WezelXML DodajDziecko(const QString& nazwa);
    WezelXML DodajDziecko(const char* nazwaAscii);
    // A comment or an instruction at the chosen place; empty when the place cannot take it. A
    // comment text holding "--" is saved as "- -", which XML requires.
    WezelXML WstawKomentarz(const QString& tekst,
                            MiejsceWezlaXML miejsce = MiejsceWezlaXML::OstatnieDziecko);
    WezelXML WstawInstrukcje(const QString& cel, const QString& tresc,
                             MiejsceWezlaXML miejsce = MiejsceWezlaXML::OstatnieDziecko);

private:
    friend class DokumentXML;
    explicit WezelXML(pugi::xml_node_struct* wezel) : wezel_(wezel) {}

    pugi::xml_node_struct* wezel_ = nullptr;
};

// How a saved document is laid out. Indentation is for files people read (templates); the
// database is written without it, one line after the declaration.
enum class UkladXML { ZWcieciami, BezWciec };

struct DaneDokumentuXML;

// The long run of sibling elements that makes up the bulk of a large file, as the entries make up
// the database: the names of the elements that lead to the run's parent from the top of the
// document (each the first child element of that name), and the name of the run's elements.
struct ListaXML {
    QByteArrayList rodzic;
    QByteArray element;
};

// A place of a document: an element and one of its attributes ("" for the element's text).
struct MiejsceXML {
    WezelXML element;
    QString atrybut;
};
// How a caller names a place to the user ("obiekt nr 100003 „Złoty”, atrybut „Nazwa”").
using OpisMiejscaXML = std::function<QString(const MiejsceXML&)>;

// Where two readings of one file first differ: the place in the first and the value in each.
struct RoznicaXML {
    MiejsceXML miejsce;
    QString wartosc;
    QString inna;
};

// The least of a run's bytes worth a thread of its own (1 MiB, a millisecond or so of parsing):
// a smaller run is parsed on one.
// A test that reads small files in pieces sets it low; 0 gives the default back.
void UstawNajmniejszyKawalekXML(qsizetype bajty);

class DokumentXML {
public:
    DokumentXML();
    ~DokumentXML();
    DokumentXML(const DokumentXML&) = delete;
    DokumentXML& operator=(const DokumentXML&) = delete;

    // Loading replaces what the document held. On failure the document is empty and Blad() says
    // why in Polish: a parse error with its line and column, an unreadable file, an encoding
    // this layer does not know.
    //
    // The encoding: a byte order mark (UTF-8, UTF-16 LE or BE) decides; without one, the
    // declaration's encoding: UTF-8 (also when none is declared), windows-1250, ISO-8859-2 or
    // ISO-8859-1. Bytes taken as UTF-8 are weighed whole (RozstrzyganieKodowania): they may be
    // an older program's windows-1250, damaged UTF-8 (each run of bad bytes is U+FFFD, its place
    // told in Ostrzezenia()) or UTF-8 with windows-1250 pasted in. Where the weighing cannot tell
    // for sure, OdczytNiepewny() is true and Ostrzezenia() says so; the caller may load the file
    // again another way (UstawOdczyt) and ask the user which is right.
    //
    // Only a regular file is read (a link is followed): a FIFO, a device or a folder fails at
    // once, and so does a file larger than `najwiekszyRozmiar`, before any of it is read; then
    // PlikOdrzucony() is true and Blad() names the file and the reason.
    bool WczytajPlik(const QString& sciezka, qint64 najwiekszyRozmiar = kBezLimituPliku);
    bool WczytajBajty(const QByteArray& bajty);

    // The same for a large file whose bulk is `lista`: the run is parsed in pieces on several
    // threads, cut before its elements. Where the pieces cannot be shown to hold exactly what
    // parsing the whole file gives, the file is parsed again on one thread. Either way the
    // document, a failure and its message are those of the load without `lista`, except that
    // the run's children are reached through Dzieci() (see there). A document loaded in pieces
    // is for reading: it is not saved, and nothing is added to the run's parent.
    bool WczytajPlik(const QString& sciezka, const ListaXML& lista,
                     qint64 najwiekszyRozmiar = kBezLimituPliku);
    bool WczytajBajty(const QByteArray& bajty, const ListaXML& lista);

    // The children of `wezel`, of every kind, in file order. After a load in pieces the children
    // of the run's parent parsed on other threads are not linked to it: its PierwszeDziecko()
    // and Nastepny() pass them by, and their Rodzic() is not it; this gives them all.
    std::vector<WezelXML> Dzieci(WezelXML wezel) const;
    // The parent of `wezel` in the file: after a load in pieces, the run's parent for the run's
    // children parsed on other threads, whose own Rodzic() is not it.
    WezelXML Rodzic(WezelXML wezel) const;

    // For a reader that goes through the run once, in order: what was read in pieces before
    // `element`, a child of the run, is let go (the pieces wholly before it, and the memory of
    // the text before it). Nodes before it must not be read afterwards, and Dzieci() leaves out
    // the pieces let go. Does nothing after a load in one piece.
    void ZwolnijPrzed(WezelXML element);

    // UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?>. Attribute values keep
    // line breaks and tabs as character references, so they load back unchanged; the characters
    // XML cannot carry (the other control characters, U+FFFE, U+FFFF) were left out of every
    // text when it was put into the document, so a saved file always loads again. The file is
    // replaced atomically: on false it is as it was before, and no temporary file remains.
    // A document without a root element is not saved.
    bool ZapiszPlik(const QString& sciezka, UkladXML uklad = UkladXML::ZWcieciami);
    QByteArray ZapiszDoBajtow(UkladXML uklad = UkladXML::ZWcieciami) const;

    void Wyczysc();

    // The first element at the top of the document; empty when there is none.
    WezelXML Korzen() const;
    // Empties the document and gives it this root.
    WezelXML UtworzKorzen(const QString& nazwa);
    // The document node: its children are the top-level nodes (the root, comments, instructions).
    WezelXML WezelDokumentu() const;

    // Why the last load or save failed; "" after a success.
    QString Blad() const;
    // The last load refused the file before reading any of it: there is something of that name,
    // but no regular file (a FIFO, a device, a folder), or a file over the ceiling asked for. A
    // file that is not there or cannot be opened is no refusal.
    bool PlikOdrzucony() const;
    // What the last successful load did not read as it stands, one Polish line each: the places
    // of replaced bytes, named by `opis` (by default the element's name with its "ID" and "Name"
    // and the attribute), twenty and then a count; a reading not beyond doubt. Empty when the file
    // was read as it stands. Several runs replaced in one value (an attribute, or an element's
    // text) are one place.
    QStringList Ostrzezenia(const OpisMiejscaXML& opis = {}) const;
    // The same without the line of a reading not beyond doubt: the places of replaced bytes only.
    QStringList OstrzezeniaZastapien(const OpisMiejscaXML& opis = {}) const;
    QString OpisMiejsca(const MiejsceXML& miejsce) const;

    // How the next loads read bytes declared UTF-8: as weighed (nullopt), or as the user chose.
    void UstawOdczyt(std::optional<OdczytKodowania> odczyt);
    // How the last load read bytes declared UTF-8; nullopt when it had none to weigh (a byte
    // order mark, another declared encoding) or read them unchecked as plain UTF-8.
    std::optional<RozstrzygniecieKodowania> Odczyt() const;
    // The last load's reading is not beyond doubt: the user is to be asked.
    bool OdczytNiepewny() const;
    // Where the last load replaced damaged bytes, one place for each run.
    QList<MiejsceXML> MiejscaZastapien() const;

    // The first element, in file order, of `a` whose attributes or text differ from those of the
    // element in the same place of `b` (both loads of one file): the attribute and both values.
    static std::optional<RoznicaXML> PierwszaRoznica(const DokumentXML& a, const DokumentXML& b);

private:
    std::unique_ptr<DaneDokumentuXML> d_;
};
