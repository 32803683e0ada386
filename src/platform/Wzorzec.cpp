#include "platform/Wzorzec.h"

#include <QStringList>
#include <QVarLengthArray>
#include <string>
#include <string_view>

namespace {

// Whole characters, case-folded, so that "?" takes a character outside the BMP as one and the
// comparison below is a plain equality.
template <typename Znaki> void zloz(QStringView tekst, Znaki& wynik) {
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t znak = tekst.at(i).unicode();
        if (QChar::isHighSurrogate(znak) && i + 1 < tekst.size() &&
            QChar::isLowSurrogate(tekst.at(i + 1).unicode())) {
            znak = QChar::surrogateToUcs4(tekst.at(i), tekst.at(i + 1));
            ++i;
        }
        wynik.push_back(QChar::toCaseFolded(znak));
    }
}

std::u32string Zlozone(QStringView tekst) {
    std::u32string wynik;
    zloz(tekst, wynik);
    return wynik;
}

// Greedy stars with a return to the last star only: when the text after a star fails, that star
// takes one more character and matching resumes behind it. Earlier stars never need to change,
// because the last star can absorb whatever they would have given up, so the work stays
// proportional to len(text) * len(pattern) however many stars there are.
bool PasujeAlternatywa(std::u32string_view tekst, std::u32string_view wzorzec) {
    size_t t = 0;
    size_t w = 0;
    size_t gwiazda = std::u32string_view::npos; // position in the pattern of the last star
    size_t wznowienie = 0;                      // where the text resumes after that star
    while (t < tekst.size()) {
        if (w < wzorzec.size() && wzorzec[w] == U'*') {
            gwiazda = w++;
            wznowienie = t;
        } else if (w < wzorzec.size() && (wzorzec[w] == U'?' || wzorzec[w] == tekst[t])) {
            ++t;
            ++w;
        } else if (gwiazda != std::u32string_view::npos) {
            w = gwiazda + 1;
            t = ++wznowienie;
        } else {
            return false;
        }
    }
    while (w < wzorzec.size() && wzorzec[w] == U'*')
        ++w;
    return w == wzorzec.size();
}

} // namespace

bool PasujeDoWzorca(const QString& tekst, const QString& wzorzec) {
    return WzorzecGotowy(wzorzec).Pasuje(tekst);
}

WzorzecGotowy::WzorzecGotowy(const QString& wzorzec) {
    if (wzorzec == u"*.*") {
        m_wszystko = true;
        return;
    }
    QStringView reszta(wzorzec);
    for (;;) {
        const qsizetype srednik = reszta.indexOf(u';');
        QStringView alternatywa = srednik < 0 ? reszta : reszta.left(srednik);
        while (alternatywa.startsWith(u' '))
            alternatywa = alternatywa.mid(1);
        if (!alternatywa.isEmpty())
            m_alternatywy.push_back(Zlozone(alternatywa));
        if (srednik < 0)
            break;
        reszta = reszta.mid(srednik + 1);
    }
}

bool WzorzecGotowy::Pasuje(const QString& tekst) const {
    if (m_wszystko)
        return true;
    if (m_alternatywy.empty())
        return false;
    // A filter matches every entry's text: a usual one is folded on the stack.
    QVarLengthArray<char32_t, 256> zlozonyTekst;
    zloz(tekst, zlozonyTekst);
    const std::u32string_view widok(zlozonyTekst.constData(),
                                    static_cast<size_t>(zlozonyTekst.size()));
    for (const std::u32string& alternatywa : m_alternatywy)
        if (PasujeAlternatywa(widok, alternatywa))
            return true;
    return false;
}

QString ZmienAlternatywy(const QString& wzorzec,
                         const std::function<QString(const QString&)>& zmiana) {
    QStringList alternatywy = wzorzec.split(u';');
    for (QString& alternatywa : alternatywy) {
        qsizetype poczatek = 0;
        while (poczatek < alternatywa.size() && alternatywa.at(poczatek) == u' ')
            ++poczatek;
        alternatywa =
            poczatek == alternatywa.size() ? QString() : zmiana(alternatywa.mid(poczatek));
    }
    return alternatywy.join(u';');
}

QString WzorzecZawiera(const QString& wzorzec) {
    if (!wzorzec.contains(u';'))
        return u'*' + wzorzec + u'*';
    return ZmienAlternatywy(wzorzec, [](const QString& a) { return u'*' + a + u'*'; });
}

QString CzytajCytowane(const QString& tekst, qsizetype& i) {
    QString slowo;
    const qsizetype n = tekst.size();
    ++i;
    while (i < n) {
        if (tekst[i] == u'"') {
            if (i + 1 < n && tekst[i + 1] == u'"') {
                slowo += u'"';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        slowo += tekst[i++];
    }
    return slowo;
}
