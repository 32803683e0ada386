#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

// File-name patterns as the Windows shell matches them, which is how the program's users and its
// older settings files write them ("*.jpg;*.jpeg", "IMG_????.*").
//
// The whole text must match. "*" stands for any run of characters, none included, and "?" for
// exactly one character; every other character stands for itself ("[", "]", "." and "\" too).
// Letters match without regard to case, in every alphabet. ";" separates alternatives, of which
// one must match; blanks at the start of an alternative are skipped. The pattern "*.*" as a whole
// matches every text, one without a dot included, as the shell has always done.
//
// An alternative that is empty (after its leading blanks) matches nothing, not even an empty
// text; so an empty pattern matches nothing. Callers never pass one: they mean "no filter" by "*".
bool PasujeDoWzorca(const QString& tekst, const QString& wzorzec);

// A pattern read once and matched against many texts, as PasujeDoWzorca matches it: a filter
// run over a whole list must not split and fold its pattern again for every entry.
class WzorzecGotowy {
public:
    explicit WzorzecGotowy(const QString& wzorzec);
    bool Pasuje(const QString& tekst) const;

private:
    bool m_wszystko = false;                   // "*.*"
    std::vector<std::u32string> m_alternatywy; // case-folded, the empty ones left out
};

// The pattern with every alternative passed through `zmiana` (its leading blanks skipped first),
// so that a wildcard a search mode adds goes to each alternative and not only to the first or
// the last. An empty alternative stays empty: it still matches nothing.
QString ZmienAlternatywy(const QString& wzorzec,
                         const std::function<QString(const QString&)>& zmiana);
// Texts that contain any of the alternatives: each becomes "*" + alternative + "*".
QString WzorzecZawiera(const QString& wzorzec);

// The text in double quotes that starts at `i`, the opening quote, as searches let a word keep its
// blanks; two quotes in a row stand for one. `i` ends just past the closing quote, or at the end
// of a text that never closes it.
QString CzytajCytowane(const QString& tekst, qsizetype& i);
