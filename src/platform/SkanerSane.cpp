/*
 * Lists SANE devices and scans a page into a PNM file. Both entry points open a SANE session and
 * then a device through guards, so each return path closes what was opened. A scan sets mode and
 * resolution, collects one to three frames wholly in memory, and then ZapiszPnm turns them into
 * rows of one picture. SANE statuses travel up unchanged until Skanuj sorts them into cancelled or
 * failed with a reason.
 */
#include "platform/SkanerSane.h"

#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <array>
#include <cstring>
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <vector>

namespace {

// The resolutions offered to the user, where the device allows them.
constexpr std::array<int, 7> kRozdzielczosci{75, 100, 150, 200, 300, 400, 600};

QString Opis(SANE_Status status) {
    return QString::fromLocal8Bit(sane_strstatus(status));
}

// SANE for the lifetime of the guard.
class SesjaSane {
public:
    SesjaSane() { m_status = sane_init(nullptr, nullptr); }
    ~SesjaSane() {
        // sane_exit answers a successful sane_init; after a failed one there is nothing to end.
        if (m_status == SANE_STATUS_GOOD)
            sane_exit();
    }
    SesjaSane(const SesjaSane&) = delete;
    SesjaSane& operator=(const SesjaSane&) = delete;
    SANE_Status Status() const { return m_status; }

private:
    SANE_Status m_status;
};

// An open device, closed with the guard (a scan still running is cancelled first).
class UchwytSane {
public:
    SANE_Status Otworz(const QString& nazwa) {
        return sane_open(nazwa.toLocal8Bit().constData(), &m_uchwyt);
    }
    ~UchwytSane() {
        if (m_uchwyt) {
            // SANE expects sane_cancel after a completed scan as well, so it is called whatever
            // state the scan is in.
            sane_cancel(m_uchwyt);
            sane_close(m_uchwyt);
        }
    }
    SANE_Handle operator*() const { return m_uchwyt; }

private:
    SANE_Handle m_uchwyt = nullptr;
};

// The number of the option of that name, -1 when the device has none (or it is inactive).
int ZnajdzOpcje(SANE_Handle h, const char* nazwa) {
    // Option 0 holds the number of options, so the search starts at 1; a null descriptor marks the
    // end.
    for (int i = 1;; ++i) {
        const SANE_Option_Descriptor* opis = sane_get_option_descriptor(h, i);
        if (!opis)
            return -1;
        if (opis->name && std::strcmp(opis->name, nazwa) == 0)
            return SANE_OPTION_IS_ACTIVE(opis->cap) ? i : -1;
    }
}

// Offers what the device's constraint allows within the span of kRozdzielczosci. An option with
// neither a range nor a word list gives an empty list.
QList<int> Rozdzielczosci(SANE_Handle h) {
    QList<int> wynik;
    const int nr = ZnajdzOpcje(h, SANE_NAME_SCAN_RESOLUTION);
    if (nr < 0)
        return wynik;
    const SANE_Option_Descriptor* opis = sane_get_option_descriptor(h, nr);
    const bool staly = opis->type == SANE_TYPE_FIXED;
    if (opis->type != SANE_TYPE_INT && !staly)
        return wynik;
    // SANE_Fixed keeps 16 fractional bits, so 300 dpi arrives as 19660800. Adding 0.5 before the
    // cast rounds a value such as 299.99 to 300 instead of cutting it to 299.
    auto naDpi = [staly](SANE_Word w) {
        return staly ? static_cast<int>(SANE_UNFIX(w) + 0.5) : w;
    };
    if (opis->constraint_type == SANE_CONSTRAINT_RANGE) {
        const int od = naDpi(opis->constraint.range->min);
        const int doo = naDpi(opis->constraint.range->max);
        // Picks the common values inside the range: 50 to 300 gives 75, 100, 150, 200 and 300.
        for (int dpi : kRozdzielczosci)
            if (dpi >= od && dpi <= doo)
                wynik.append(dpi);
    } else if (opis->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        // The first word is the count, the values follow. {3, 300, 150, 1200} keeps 300 and 150,
        // drops 1200 as above 600, and is sorted to 150, 300.
        const SANE_Word* lista = opis->constraint.word_list;
        for (int i = 1; i <= lista[0]; ++i) {
            const int dpi = naDpi(lista[i]);
            if (dpi >= kRozdzielczosci.front() && dpi <= kRozdzielczosci.back() &&
                !wynik.contains(dpi))
                wynik.append(dpi);
        }
        std::sort(wynik.begin(), wynik.end());
    }
    return wynik;
}

// Asks for a mode the device lists; a device that has another one keeps its own.
void UstawTryb(SANE_Handle h, const QString& tryb) {
    const int nr = ZnajdzOpcje(h, SANE_NAME_SCAN_MODE);
    if (nr < 0 || tryb.isEmpty())
        return;
    const SANE_Option_Descriptor* opis = sane_get_option_descriptor(h, nr);
    if (opis->type != SANE_TYPE_STRING || !SANE_OPTION_IS_SETTABLE(opis->cap) ||
        opis->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return;
    const QByteArray nazwa = tryb.toLatin1();
    for (const SANE_String_Const* s = opis->constraint.string_list; *s; ++s) {
        // The match is exact, letter case included, since the device is given back one of its own
        // names.
        if (nazwa == *s) {
            // SANE takes a string option as a buffer of opis->size bytes ending in NUL. Adding the
            // name's length to at least 1 leaves room for that NUL, and the vector starts zeroed:
            // "Color" with size 10 gets 15 bytes, the last 10 of them zero.
            std::vector<char> wartosc(static_cast<size_t>(std::max<SANE_Int>(opis->size, 1)) +
                                      static_cast<size_t>(nazwa.size()));
            std::memcpy(wartosc.data(), nazwa.constData(), static_cast<size_t>(nazwa.size()));
            sane_control_option(h, nr, SANE_ACTION_SET_VALUE, wartosc.data(), nullptr);
            return;
        }
    }
}

// A dpi of 0 or less leaves the device's own resolution. The value must be in the option's own
// unit: 300 is passed as 300 to an integer option and as 19660800 to a fixed-point one.
void UstawRozdzielczosc(SANE_Handle h, int dpi) {
    const int nr = ZnajdzOpcje(h, SANE_NAME_SCAN_RESOLUTION);
    if (nr < 0 || dpi <= 0)
        return;
    const SANE_Option_Descriptor* opis = sane_get_option_descriptor(h, nr);
    if (!SANE_OPTION_IS_SETTABLE(opis->cap))
        return;
    SANE_Word wartosc = 0;
    if (opis->type == SANE_TYPE_INT)
        wartosc = dpi;
    else if (opis->type == SANE_TYPE_FIXED)
        wartosc = SANE_FIX(dpi);
    else
        return;
    sane_control_option(h, nr, SANE_ACTION_SET_VALUE, &wartosc, nullptr);
}

// One frame as the device sent it.
struct Ramka {
    SANE_Parameters parametry{};
    QByteArray dane;
    // Counts the lines that arrived, because a device may announce -1 when it does not know the
    // height beforehand. An unfinished last line is left out: 1050 bytes at 100 per line make 10
    // lines.
    int Linie() const {
        return parametry.bytes_per_line > 0
                   ? static_cast<int>(dane.size() / parametry.bytes_per_line)
                   : 0;
    }
};

// Reads one frame to its end, letting the windows repaint meanwhile (the input of the user
// waits: the scan is one modal step).
SANE_Status CzytajRamke(SANE_Handle h, Ramka& ramka) {
    // Asked after sane_start, when the parameters describe the frame actually being sent and not
    // an estimate.
    SANE_Status status = sane_get_parameters(h, &ramka.parametry);
    if (status != SANE_STATUS_GOOD)
        return status;
    // Only spares reallocations; with an unknown height the buffer grows as data comes.
    if (ramka.parametry.lines > 0 && ramka.parametry.bytes_per_line > 0)
        ramka.dane.reserve(static_cast<qsizetype>(ramka.parametry.lines) *
                           ramka.parametry.bytes_per_line);
    std::vector<SANE_Byte> bufor(256 * 1024);
    QElapsedTimer zegar;
    zegar.start();
    for (;;) {
        SANE_Int ile = 0;
        status = sane_read(h, bufor.data(), static_cast<SANE_Int>(bufor.size()), &ile);
        // End of data is how a frame normally finishes, so the caller sees it as success.
        if (status == SANE_STATUS_EOF)
            return SANE_STATUS_GOOD;
        if (status != SANE_STATUS_GOOD)
            return status;
        ramka.dane.append(reinterpret_cast<const char*>(bufor.data()), ile);
        // At most about every 50 ms between reads, and only where an application object exists to
        // process events.
        if (zegar.elapsed() > 50 && QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            zegar.restart();
        }
    }
}

// A sample of a row: `indeks` counts samples of `glebia` bits from the row's start.
inline int Probka(const uchar* wiersz, int indeks, int glebia) {
    switch (glebia) {
    case 1:
        // The leftmost pixel is the highest bit: index 10 is in byte 1, shifted down by 5. The bit
        // is stretched to 0 or 255 to serve as an 8-bit colour sample; one-bit grey is copied
        // whole and does not pass here.
        return (wiersz[indeks >> 3] >> (7 - (indeks & 7))) & 1 ? 255 : 0;
    case 16: {
        quint16 w;
        std::memcpy(&w, wiersz + 2 * indeks, 2); // the device's samples are in host order
        return w;
    }
    default:
        return wiersz[indeks];
    }
}

// The PNM file of the frames: one grey frame, one RGB frame, or the three planes of a
// three-pass scanner in any order.
bool ZapiszPnm(const std::vector<Ramka>& ramki, const QString& plik, QString* powod) {
    // `ramki` must not be empty. The first frame sets the width and depth for the whole picture.
    const SANE_Parameters& p0 = ramki.front().parametry;
    const int szerokosc = p0.pixels_per_line;
    const int glebia = p0.depth;
    // The shortest frame decides the height, so that no plane is read past its data.
    int wysokosc = ramki.front().Linie();
    for (const Ramka& r : ramki)
        wysokosc = std::min(wysokosc, r.Linie());
    if (szerokosc <= 0 || wysokosc <= 0 || (glebia != 1 && glebia != 8 && glebia != 16)) {
        if (powod)
            *powod = QStringLiteral("skaner nie przesłał obrazu");
        return false;
    }
    const bool szary = ramki.size() == 1 && p0.format == SANE_FRAME_GRAY;
    const bool rgb = ramki.size() == 1 && p0.format == SANE_FRAME_RGB;
    // The planes of a three-pass scan by colour: red, green, blue.
    std::array<const Ramka*, 3> plaszczyzny{};
    if (!szary && !rgb) {
        for (const Ramka& r : ramki) {
            // Red, green and blue are consecutive in SANE_Frame, so blue gives 2. A frame of
            // another kind, width or depth is passed over, and a colour left without a plane fails
            // the check below.
            const int k = r.parametry.format - SANE_FRAME_RED;
            if (k < 0 || k > 2 || r.parametry.pixels_per_line != szerokosc ||
                r.parametry.depth != glebia)
                continue;
            plaszczyzny[static_cast<size_t>(k)] = &r;
        }
        if (!plaszczyzny[0] || !plaszczyzny[1] || !plaszczyzny[2]) {
            if (powod)
                *powod = QStringLiteral("niepełny obraz kolorowy");
            return false;
        }
    }

    PlikAtomowy cel(plik);
    if (!cel.Otworz()) {
        if (powod)
            *powod = cel.Blad();
        return false;
    }
    // Only one-bit grey stays packed as P4; one-bit colour is widened to 8-bit samples in P6.
    const bool bity = szary && glebia == 1;
    const bool szesnascie = glebia == 16;
    const int kanaly = szary ? 1 : 3;
    // An 8-bit colour page of 640 by 480 begins "P6\n640 480\n255\n". P4 has no line for the
    // largest sample value.
    const QByteArray naglowek =
        QStringLiteral("%1\n%2 %3\n%4")
            .arg(bity    ? QStringLiteral("P4")
                 : szary ? QStringLiteral("P5")
                         : QStringLiteral("P6"))
            .arg(szerokosc)
            .arg(wysokosc)
            .arg(bity ? QString() : QStringLiteral("%1\n").arg(szesnascie ? 65535 : 255))
            .toLatin1();
    cel.Zapisz(naglowek);

    // The row's length in the file, without any padding the device adds. Ten pixels take 2 bytes
    // in P4 and 60 in 16-bit colour.
    const qsizetype bajtyWiersza =
        bity ? (szerokosc + 7) / 8
             : static_cast<qsizetype>(szerokosc) * kanaly * (szesnascie ? 2 : 1);
    QByteArray wiersz(bajtyWiersza, '\0');
    auto* wy = reinterpret_cast<uchar*>(wiersz.data());
    for (int y = 0; y < wysokosc && cel.Udany(); ++y) {
        // Other layouts are built sample by sample: separate planes must be interleaved, 16-bit
        // samples put in file order and one-bit colour widened.
        const bool kopia = (bity || (glebia == 8 && (szary || rgb)));
        if (kopia) {
            // Already in the file's layout: SANE's 1-bit grey is black on 1 as in P4.
            const char* zrodlo =
                ramki.front().dane.constData() + static_cast<qsizetype>(y) * p0.bytes_per_line;
            std::memcpy(wy, zrodlo, static_cast<size_t>(bajtyWiersza));
        } else {
            for (int x = 0; x < szerokosc; ++x) {
                for (int k = 0; k < kanaly; ++k) {
                    const Ramka& r = (szary || rgb) ? ramki.front() : *plaszczyzny[size_t(k)];
                    const auto* zrodlo = reinterpret_cast<const uchar*>(r.dane.constData()) +
                                         static_cast<qsizetype>(y) * r.parametry.bytes_per_line;
                    // An RGB frame holds three samples per pixel, so green of pixel 2 is sample 7;
                    // a grey frame or a single plane holds one.
                    const int indeks = rgb ? 3 * x + k : x;
                    const int v = Probka(zrodlo, indeks, glebia);
                    const qsizetype o = static_cast<qsizetype>(x) * kanaly + k;
                    if (szesnascie) {
                        // High byte first, whatever the host's order: 0x1234 is written as 0x12,
                        // 0x34.
                        wy[2 * o] = static_cast<uchar>(v >> 8);
                        wy[2 * o + 1] = static_cast<uchar>(v & 0xFF);
                    } else {
                        wy[o] = static_cast<uchar>(v);
                    }
                }
            }
        }
        cel.Zapisz(wiersz);
    }
    // The single Zapisz() calls are not checked; a write failure stops the row loop through
    // Udany() and is reported from here.
    if (!cel.Zatwierdz()) {
        if (powod)
            *powod = cel.Blad();
        return false;
    }
    return true;
}

} // namespace

bool SkanerSane::Urzadzenia(QList<UrzadzenieSkanera>& lista, QString* blad) {
    lista.clear();
    TWaitCursor klepsydra;
    SesjaSane sesja;
    if (sesja.Status() != SANE_STATUS_GOOD) {
        if (blad)
            *blad = Opis(sesja.Status());
        return false;
    }
    const SANE_Device** urzadzenia = nullptr;
    // SANE_FALSE asks for network devices as well as local ones.
    const SANE_Status status = sane_get_devices(&urzadzenia, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        if (blad)
            *blad = Opis(status);
        return false;
    }
    // The array ends with a null pointer and belongs to SANE, so the names are copied into
    // QStrings.
    for (const SANE_Device** u = urzadzenia; u && *u; ++u) {
        UrzadzenieSkanera wpis;
        wpis.Nazwa = QString::fromLocal8Bit((*u)->name);
        wpis.Producent = QString::fromLocal8Bit((*u)->vendor);
        wpis.Model = QString::fromLocal8Bit((*u)->model);
        lista.append(wpis);
    }
    // Names first: opening a device may change what sane_get_devices returned.
    for (UrzadzenieSkanera& wpis : lista) {
        UchwytSane h;
        // A device that cannot be opened, perhaps busy, stays in the list without resolutions.
        // Each handle is closed before the next device is opened.
        if (h.Otworz(wpis.Nazwa) == SANE_STATUS_GOOD)
            wpis.Rozdzielczosci = Rozdzielczosci(*h);
    }
    return true;
}

WynikSkanu SkanerSane::Skanuj(const QString& urzadzenie, int dpi, const QString& plik,
                              QString* powod) {
    TWaitCursor klepsydra;
    auto blad = [powod](const QString& tekst) {
        if (powod)
            *powod = tekst;
        return WynikSkanu::Blad;
    };
    // Cancelling is not an error, so `powod` is left as it was.
    auto wynik = [&](SANE_Status status) {
        if (status == SANE_STATUS_CANCELLED)
            return WynikSkanu::Anulowano;
        return blad(Opis(status));
    };
    SesjaSane sesja;
    if (sesja.Status() != SANE_STATUS_GOOD)
        return wynik(sesja.Status());
    // Declared after the session so that it is destroyed first: sane_close has to precede
    // sane_exit.
    UchwytSane h;
    SANE_Status status = h.Otworz(urzadzenie);
    if (status != SANE_STATUS_GOOD)
        return wynik(status);
    // Options are set before sane_start. Setting one may change others in SANE, which is why each
    // setter looks its option up afresh.
    UstawTryb(*h, m_tryb);
    UstawRozdzielczosc(*h, dpi);

    std::vector<Ramka> ramki;
    // Each sane_start begins one frame. A grey or RGB scan normally ends after the first, marked
    // last_frame; a three-pass scanner sends three, and the size check stops there even without
    // the mark.
    do {
        status = sane_start(*h);
        if (status != SANE_STATUS_GOOD)
            return wynik(status);
        ramki.emplace_back();
        status = CzytajRamke(*h, ramki.back());
        if (status != SANE_STATUS_GOOD)
            return wynik(status);
    } while (!ramki.back().parametry.last_frame && ramki.size() < 3);
    // Reached only with every frame read to its end; an earlier failure or cancellation returns
    // before `plik` is touched.
    return ZapiszPnm(ramki, plik, powod) ? WynikSkanu::Zeskanowano : WynikSkanu::Blad;
}
