/*
 * Builds the edit controls for the attributes of one entry type inside the widget of a scroll area
 * and moves values between them and an entry. Buduj lays the controls out, names each after its
 * attribute number and stores it in the attribute's description; Wstaw and Odczytaj then walk the
 * same attribute list through UstawPole and OdczytajPole, which fall back to the name when they
 * get no control. PrzeliczZlozone fills composed attributes from what the controls hold at that
 * moment. The event filter tidies numbers when an edit loses the focus and turns the wheel into
 * page scrolling. Buduj must have run for a type before its values are put in or read.
 */
#include "editing/KontrolkiWartosci.h"

#include "editing/KontrolkiEdycji.h"
#include "editing/WalidatorWartosci.h"
#include "model/Baza.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Marks a line edit as an amount; PoWyjsciuZLiczby tests it before it looks at the tag.
const char* const kKwota = "Kwota";
// Holds a label's whole name, since the label's own text may be shortened.
const char* const kPelnaNazwa = "PelnaNazwa";
// With the attribute number this is the object name of its control: attribute 12 is "ATR_12".
const QString kPrzedrostek = QStringLiteral("ATR_");
// The currency combo needs a name of its own, or a search for the price's control could return it
// instead.
const QString kPrzedrostekWaluty = QStringLiteral("ATR_W_");

// One wheel step scrolls the values this far.
constexpr int kKrokKolka = 20;
// Room left under the last control.
constexpr int kWolneMiejsce = 20;

// Attributes this tab never shows: the computed counts and entry type, the rating, and the
// valuation, purchase and sale groups, which the editor keeps on their tab.
bool PozaZakladka(int numer) {
    // The ends of the ranges belong to them: 5 and 10 are shown here, 6 and 9 are not; 19 is
    // shown, 20 and 49 are not.
    return (numer >= 6 && numer <= 9) || numer == 13 || (numer >= 20 && numer <= 49);
}

// Attributes that get no control here: those shown elsewhere or not edited, and the quantity of
// a type that is not countable.
bool BezKontrolki(const TOpisAtr& opis, const KWModulItem& modul) {
    // Buduj and Wstaw share this test, so that values are put only into attributes that were given
    // a control. Odczytaj repeats just the first two conditions, because an uncounted quantity
    // must still be written.
    return PozaZakladka(opis.ID) || opis.Edytowalny != 1 || (opis.ID == 5 && modul.Countable == 0);
}

// Removes blanks inside the text as well as around it, no-break spaces included: " 1 250 " becomes
// "1250".
QString BezBlankow(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst)
        if (!c.isSpace())
            wynik.append(c);
    return wynik;
}

// A fraction as typed ("1 1/2") keeps its blanks: without them it would read as another number
// ("11/2").
bool Ulamek(const QString& tekst) {
    // The slash alone decides; whether the text is a valid fraction is not checked here.
    return tekst.contains(QLatin1Char('/'));
}

// Decides both the read-only state and the background colour in Buduj. The global switches are
// read while the controls are built, so a change to them shows only after the next Buduj.
bool TylkoDoOdczytu(const TOpisAtr& opis) {
    if (opis.CzyZlozony())
        return true;
    // These three numbers depend on program settings; the others that are not composed can be
    // typed in.
    switch (opis.ID) {
    case 2:
        return !gAllowEditID;
    case 10:
        return !gAllowEditDatWpr;
    case 11:
        return !gAllowEditDataMod;
    default:
        return false;
    }
}

} // namespace

// The scroll area must already have its widget, because it is used at once. The font goes on that
// widget so that the controls inherit it and Buduj measures its lines with the same font.
KontrolkiWartosci::KontrolkiWartosci(QScrollArea* obszar, QObject* rodzic)
    : QObject(rodzic), m_obszar(obszar) {
    QFont czcionka = kontener()->font();
    czcionka.setPointSize(RozmiarCzcionki);
    kontener()->setFont(czcionka);
    kontener()->installEventFilter(this);
    // Below the last control the wheel is over the page all the same.
    m_obszar->viewport()->installEventFilter(this);
}

QColor KontrolkiWartosci::KolorWprowadzania() {
    return QColor(255, 255, 225); // the tooltip yellow of the system the program came from
}

QColor KontrolkiWartosci::KolorTylkoDoOdczytu() {
    return QColor(242, 242, 242);
}

// Changes only the background role of the text area and keeps the rest of the control's palette.
void KontrolkiWartosci::UstawKolor(QWidget* kontrolka, const QColor& kolor) {
    if (!kontrolka)
        return;
    QPalette paleta = kontrolka->palette();
    paleta.setColor(QPalette::Base, kolor);
    kontrolka->setPalette(paleta);
}

// The order of the items is part of the data: Odczytaj stores the chosen index as the currency and
// UstawPole selects by it. Index 0 is the home currency, or "-" when none is set, and 2 is EUR.
// Moving an item would change the currency of prices already stored.
void KontrolkiWartosci::WypelnijWaluty(QComboBox& lista) {
    lista.clear();
    lista.addItems({gWaluta.isEmpty() ? QStringLiteral("-") : gWaluta, QStringLiteral("USD"),
                    QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("CHF"),
                    QStringLiteral("JPY")});
    lista.setCurrentIndex(0);
}

QWidget* KontrolkiWartosci::kontener() const {
    return m_obszar->widget();
}

// Looks among direct children only, so every control must have the container itself as its parent.
// Gives null when the attribute has no control.
QWidget* KontrolkiWartosci::Kontrolka(const QString& nazwa) const {
    return kontener()->findChild<QWidget*>(nazwa, Qt::FindDirectChildrenOnly);
}

QWidget* KontrolkiWartosci::KontrolkaAtrybutu(int numer) const {
    return Kontrolka(kPrzedrostek + QString::number(numer));
}

// Null for an attribute without a currency combo, so callers test the result.
QComboBox* KontrolkiWartosci::WalutaAtrybutu(int numer) const {
    return qobject_cast<QComboBox*>(Kontrolka(kPrzedrostekWaluty + QString::number(numer)));
}

// Finds the label through its buddy, which Buduj sets. A check box carries its name itself and has
// no label, so it gives an empty text here.
QString KontrolkiWartosci::EtykietaKontrolki(const QWidget* kontrolka) {
    if (!kontrolka || !kontrolka->parentWidget())
        return QString();
    const auto etykiety =
        kontrolka->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel* etykieta : etykiety)
        if (etykieta->buddy() == kontrolka)
            return etykieta->property(kPelnaNazwa).isValid()
                       ? etykieta->property(kPelnaNazwa).toString()
                       : etykieta->text();
    return QString();
}

// Returns the label so that the caller can make the control its buddy. With `doGory` the name
// stands beside the first line of a tall memo, 3 pixels lower, instead of at its middle.
QLabel* KontrolkiWartosci::dodajEtykiete(const QString& tekst, int gora, int wysokosc,
                                         bool doGory) {
    auto* etykieta = new QLabel(kontener());
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setAlignment(Qt::AlignRight | (doGory ? Qt::AlignTop : Qt::AlignVCenter));
    // The width must be set before the text is shortened, since the shortening below measures
    // against it.
    etykieta->setGeometry(LewyMargines, doGory ? gora + 3 : gora, KolumnaEtykiet - MarginesEtykiety,
                          wysokosc);
    // A name longer than the label column keeps its beginning and ends in "…" (right-aligned
    // text would lose its beginning); the whole name is in the tooltip and in messages.
    const QString widoczny =
        etykieta->fontMetrics().elidedText(tekst, Qt::ElideRight, etykieta->width());
    etykieta->setText(widoczny);
    etykieta->setProperty(kPelnaNazwa, tekst);
    if (widoczny != tekst)
        etykieta->setToolTip(tekst);
    etykieta->show();
    return etykieta;
}

// Connects the signal that tells of a change for each kind of control. Signals are not blocked
// when UstawPole sets a value, so filling the controls reaches Zmieniono just as typing does.
void KontrolkiWartosci::podlacz(QWidget* kontrolka) {
    kontrolka->installEventFilter(this);
    if (auto* edycja = qobject_cast<QLineEdit*>(kontrolka))
        connect(edycja, &QLineEdit::textChanged, this, &KontrolkiWartosci::Zmieniono);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(kontrolka)) {
        // Wheel events of a memo arrive at its viewport, so a filter on the memo alone would let
        // it scroll its own text.
        memo->viewport()->installEventFilter(this);
        connect(memo, &QPlainTextEdit::textChanged, this, &KontrolkiWartosci::Zmieniono);
    } else if (auto* lista = qobject_cast<QComboBox*>(kontrolka)) {
        // Typing in an editable combo changes its text without changing the index, so the index
        // signal would miss it.
        if (lista->isEditable())
            connect(lista, &QComboBox::editTextChanged, this, &KontrolkiWartosci::Zmieniono);
        else
            connect(lista, &QComboBox::currentIndexChanged, this, &KontrolkiWartosci::Zmieniono);
    } else if (auto* pole = qobject_cast<QCheckBox*>(kontrolka))
        connect(pole, &QCheckBox::stateChanged, this, &KontrolkiWartosci::Zmieniono);
}

// Replaces all the controls with those of `modul`, placed from top to bottom with `gora` as the
// next free height. The old ones are deleted at once, not later, so this must not be called from a
// signal handler of one of them.
void KontrolkiWartosci::Buduj(const KWModulItem& modul) {
    QWidget* wnetrze = kontener();
    // It may point at one of the controls deleted just below.
    m_fokus = nullptr;
    wnetrze->setUpdatesEnabled(false);
    // The old controls must be gone before new ones take the same names, or a search by name could
    // find a stale one.
    qDeleteAll(wnetrze->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));

    // The widths follow the scroll area, as laid out in its window.
    const int szerokoscUzytkowa = m_obszar->width() - LewyMargines - 70;
    const int szerokoscKontrolki = szerokoscUzytkowa - KolumnaEtykiet;
    const int lewa = LewyMargines + KolumnaEtykiet;
    const QFontMetrics miary(wnetrze->font());
    int gora = 0;

    QGroupBox* grupa = nullptr;
    QString poprzedniaGrupa;
    // A box gets its final height only when its last control is known. With the box at 100 and
    // `gora` at 300 it becomes 208 high, and the next control starts at 320. Without an open box
    // nothing moves.
    const auto zamknijGrupe = [&] {
        if (!grupa)
            return;
        grupa->resize(grupa->width(), gora + 8 - grupa->y());
        gora = grupa->y() + grupa->height() + 12;
        grupa = nullptr;
    };

    for (TOpisAtr* opis : modul.Atrybuty) {
        // Cleared before the test, so that a skipped attribute does not keep the control of an
        // earlier build.
        opis->Kontrolka = nullptr;
        if (BezKontrolki(*opis, modul))
            continue;

        // Attributes are grouped only while neighbours in the list share a group name; a name that
        // returns after another group opens a second box. Skipped attributes never get here, so
        // they neither open nor split a group.
        if (opis->Group.isEmpty() || opis->Group != poprzedniaGrupa) {
            zamknijGrupe();
            if (!opis->Group.isEmpty()) {
                // The box is a sibling of the controls, not their parent, since the search by name
                // covers direct children only. It is therefore just a frame and is lowered behind
                // them.
                grupa = new QGroupBox(QStringLiteral("  ") + opis->Group + QStringLiteral("  "),
                                      wnetrze);
                // The height of 50 is provisional; zamknijGrupe sets the real one.
                grupa->setGeometry(LewyMargines, gora,
                                   szerokoscUzytkowa + SzerokoscSlownika + SzerokoscSlownika / 5,
                                   50);
                grupa->show();
                grupa->lower();
                // Leaves room for the title of the box above its first control.
                gora = grupa->y() + miary.height() + 8;
            }
        }
        poprzedniaGrupa = opis->Group;

        const QString nazwa = kPrzedrostek + QString::number(opis->ID);
        QWidget* kontrolka = nullptr;
        // The order of these tests matters: a memo attribute that also has a list of earlier
        // values becomes a memo.
        if (opis->CzyMEMO()) {
            auto* memo = new PoleMemo(wnetrze);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // Tab moves on to the next control instead of being typed into the text.
            memo->setTabChangesFocus(true);
            // As many lines of text as the definition asks for, whatever the font.
            const int ramka =
                2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin()));
            // A definition of 0 lines still gives one. Four lines at a spacing of 16 with a
            // `ramka` of 10 make 74 pixels.
            const int wysokosc = std::max(1, opis->MemoNumLines) * miary.lineSpacing() + ramka;
            memo->setGeometry(lewa, gora, szerokoscKontrolki, wysokosc);
            memo->setReadOnly(opis->CzyZlozony());
            dodajEtykiete(opis->Name, gora, miary.lineSpacing(), true)->setBuddy(memo);
            kontrolka = memo;
        } else if (opis->Lookup) {
            auto* lista = new ListaZHistoria(wnetrze);
            UstawTag(lista, opis->ID);
            // The code is captured by value because the function is called whenever the list
            // opens, long after this call has ended. LadujPola takes the attribute number from the
            // tag set above.
            lista->PrzedRozwinieciem = [kod = modul.Code](ListaZHistoria& l) {
                LadujPola(l, kod);
            };
            lista->setGeometry(lewa, gora, szerokoscKontrolki, lista->sizeHint().height());
            dodajEtykiete(opis->Name, gora, lista->height(), false)->setBuddy(lista);
            kontrolka = lista;
        } else if (opis->CzyTN()) {
            auto* pole = new QCheckBox(opis->Name, wnetrze);
            // The third state stands for a value that is not given, which differs from "N".
            pole->setTristate(true);
            pole->setGeometry(lewa, gora, szerokoscKontrolki, pole->sizeHint().height());
            kontrolka = pole;
        } else {
            auto* edycja = new QLineEdit(wnetrze);
            // These values are short, so they get a narrow, right-aligned edit.
            const bool liczba =
                opis->CzyLN() || opis->CzyLR() || opis->CzyPRICE() || opis->CzyDATE();
            edycja->setGeometry(lewa, gora, liczba ? SzerokoscLiczby : szerokoscKontrolki,
                                edycja->sizeHint().height());
            if (liczba)
                edycja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The tag tells PoWyjsciuZLiczby how to regroup the digits. Dates get no tag and stay
            // as typed; prices are recognised by their own mark.
            if (opis->CzyLN())
                UstawTag(edycja, 200);
            else if (opis->CzyLR())
                UstawTag(edycja, 100);
            dodajEtykiete(opis->Name, gora, edycja->height(), false)->setBuddy(edycja);
            if (opis->CzyPRICE()) {
                OznaczKwote(*edycja);
                auto* waluta = new QComboBox(wnetrze);
                waluta->setObjectName(kPrzedrostekWaluty + QString::number(opis->ID));
                // Filled before it is connected, so that building the list is not taken for a
                // change by the user.
                WypelnijWaluty(*waluta);
                UstawTag(waluta, -1);
                waluta->setGeometry(lewa + SzerokoscLiczby + 2, gora, SzerokoscWaluty,
                                    edycja->height());
                waluta->show();
                podlacz(waluta);
            }
            edycja->setReadOnly(TylkoDoOdczytu(*opis));
            WalidatorWartosci::Rodzaj rodzaj;
            // A composed attribute holds text joined from others, so it gets no validator.
            // `rodzaj` is read only after RodzajTypu has returned true.
            if (!opis->CzyZlozony() && WalidatorWartosci::RodzajTypu(*opis, rodzaj))
                WalidatorWartosci::Ustaw(*edycja, rodzaj);
            kontrolka = edycja;
        }

        kontrolka->setObjectName(nazwa);
        if (!qobject_cast<QCheckBox*>(kontrolka))
            UstawKolor(kontrolka,
                       TylkoDoOdczytu(*opis) ? KolorTylkoDoOdczytu() : KolorWprowadzania());
        kontrolka->show();
        podlacz(kontrolka);
        // Measured from the control itself, so a tall memo pushes the next one down by its full
        // height.
        gora = kontrolka->y() + kontrolka->height() + Odstep;
        // The name takes the focus; a type whose name is not edited here gives it to its first
        // value that can be typed in.
        if (opis->ID == 1 || (!m_fokus && !TylkoDoOdczytu(*opis)))
            m_fokus = kontrolka;
        opis->Kontrolka = kontrolka;

        if (opis->Dictionary) {
            // The button takes no focus, so a click leaves the cursor in the value being edited.
            // Beside a tall memo its height stops at about two lines.
            auto* przycisk = new QToolButton(wnetrze);
            przycisk->setObjectName(QStringLiteral("SLOWNIK_") + QString::number(opis->ID));
            przycisk->setText(QStringLiteral("…"));
            przycisk->setToolTip(QStringLiteral("Słownik"));
            przycisk->setFocusPolicy(Qt::NoFocus);
            UstawTag(przycisk, opis->ID);
            przycisk->setGeometry(kontrolka->x() + kontrolka->width() + SzerokoscSlownika / 10,
                                  kontrolka->y(), SzerokoscSlownika,
                                  std::min(kontrolka->height(), 2 * miary.lineSpacing() + 8));
            connect(przycisk, &QToolButton::clicked, this,
                    [this, numer = opis->ID] { emit Slownik(numer); });
            przycisk->show();
            przycisk->raise();
        }
    }
    // The loop closes a box only on meeting the next attribute, so the last one is closed here.
    zamknijGrupe();

    auto* odstep = new QLabel(QStringLiteral(" "), wnetrze);
    odstep->setGeometry(LewyMargines, gora, 10, kWolneMiejsce);
    odstep->show();
    wnetrze->resize(m_obszar->viewport()->width(), gora + kWolneMiejsce);
    m_obszar->verticalScrollBar()->setValue(0);
    wnetrze->setUpdatesEnabled(true);
}

// Without `kontrolka` the control is looked up by `nazwa`; when there is none, nothing happens.
// `obiekt` is needed only for the currency of a price, and without it the home currency is chosen.
void KontrolkiWartosci::UstawPole(const TOpisAtr* opis, QWidget* kontrolka, const QString& nazwa,
                                  const QString& tekst, const TObiektPX* obiekt) const {
    if (!opis)
        return;
    const QString t = tekst.trimmed();
    QWidget* w = kontrolka ? kontrolka : Kontrolka(nazwa);
    if (!w)
        return;

    if (auto* edycja = qobject_cast<QLineEdit*>(w)) {
        if (opis->CzyPRICE()) {
            double kwota = 0.0;
            if (t.isEmpty())
                edycja->clear();
            else if (TekstNaLiczbe(t, kwota, true))
                edycja->setText(FormatujLiczbe(kwota, 2));
            else {
                // Only the field is emptied here. The entry keeps its old value until Odczytaj
                // writes the field back.
                interakcja().PokazOstrzezenie(
                    QStringLiteral("Błędna wartość [") + t + QStringLiteral("] w polu: ") +
                    EtykietaKontrolki(edycja) + QStringLiteral("\n\nWartość została usunięta!"));
                edycja->clear();
            }
            // Another entry of the type may have left its currency chosen: an entry without a
            // price starts from the home currency.
            if (QComboBox* waluta = WalutaAtrybutu(opis->ID)) {
                // The currency comes from the entry, as the price text does not carry it.
                const TDaneAtr* dane = obiekt ? obiekt->ZnajdzWartosc(opis->ID) : nullptr;
                waluta->setCurrentIndex(dane ? dane->Waluta() : 0);
            }
        } else if (opis->CzyLR())
            edycja->setText(KWBaza::GrupujCyfry(t, false));
        else if (opis->CzyLN())
            edycja->setText(KWBaza::GrupujCyfry(t, true));
        else
            edycja->setText(t);
        edycja->deselect();
        edycja->setCursorPosition(0);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        // The list of earlier values is empty until it is first opened, so the text is set
        // directly and need not be among the items.
        if (lista->isEditable()) {
            lista->setEditText(t);
            // The beginning of a long text is what the user reads.
            lista->lineEdit()->deselect();
            lista->lineEdit()->setCursorPosition(0);
        } else
            lista->setCurrentText(t);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // Values from older files may end lines with "\n" alone; the memo shows both as lines.
        memo->setPlainText(t);
    } else if (auto* pole = qobject_cast<QCheckBox*>(w)) {
        // The middle state is set first and stays for an empty value or anything else than "Y" or
        // "N".
        pole->setCheckState(Qt::PartiallyChecked);
        if (t == u"Y")
            pole->setCheckState(Qt::Checked);
        else if (t == u"N")
            pole->setCheckState(Qt::Unchecked);
    }
}

// The reverse of UstawPole. With `surowy`, or without `opis`, the text of a line edit comes back
// exactly as typed. A missing control reads as an empty value, which callers cannot tell from an
// empty field.
QString KontrolkiWartosci::OdczytajPole(QWidget* kontrolka, const QString& nazwa, bool surowy,
                                        const TOpisAtr* opis) const {
    QWidget* w = kontrolka ? kontrolka : Kontrolka(nazwa);
    if (!w)
        return QString();
    if (const auto* edycja = qobject_cast<QLineEdit*>(w)) {
        const QString tekst = edycja->text();
        if (surowy || !opis)
            return tekst;
        // Blanks are removed only from what reads as a number; other text keeps the blanks between
        // its words and is just trimmed.
        if (opis->CzyLR()) {
            double liczba = 0.0;
            if (!Ulamek(tekst) && TekstNaLiczbe(tekst, liczba, true))
                return BezBlankow(tekst);
            return tekst.trimmed();
        }
        // No check for a valid number here: "1 250" becomes "1250", while "1 1/2" keeps its inner
        // blank.
        if (opis->CzyPRICE() || opis->CzyLN())
            return Ulamek(tekst) ? tekst.trimmed() : BezBlankow(tekst);
        return tekst;
    }
    if (const auto* lista = qobject_cast<QComboBox*>(w))
        return lista->currentText();
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // Lines end as in the files of the program's whole series.
        QString tekst = memo->toPlainText();
        // The memo returns "\n" alone between lines, so no line end is doubled: "a\nb" becomes
        // "a\r\nb".
        tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return tekst;
    }
    if (const auto* pole = qobject_cast<QCheckBox*>(w)) {
        // The middle state is written as an empty value, which UstawPole shows as the middle state
        // again.
        switch (pole->checkState()) {
        case Qt::Checked:
            return QStringLiteral("Y");
        case Qt::Unchecked:
            return QStringLiteral("N");
        default:
            return QString();
        }
    }
    return QString();
}

// Fills the controls from the entry; Buduj must have made them for the same type.
void KontrolkiWartosci::Wstaw(const KWModulItem& modul, const TObiektPX& obiekt) const {
    for (const TOpisAtr* opis : modul.Atrybuty) {
        if (BezKontrolki(*opis, modul))
            continue;
        // UstawPole parses the price and compares the check box value with "Y" and "N" itself, so
        // both need the stored form rather than the displayed one.
        const QString tekst = opis->CzyPRICE() || opis->CzyTN()
                                  ? obiekt.WartoscSurowa(opis->ID)
                                  : obiekt.WartoscWyswietlana(opis->ID, opis);
        UstawPole(opis, qobject_cast<QWidget*>(opis->Kontrolka.data()),
                  kPrzedrostek + QString::number(opis->ID), tekst, &obiekt);
    }
}

// Writes the controls back to the entry, read-only ones included. As a missing control reads as
// empty, calling this before Buduj has run for the same type would overwrite the values with empty
// ones. Attributes kept on the other tab are not touched.
void KontrolkiWartosci::Odczytaj(const KWModulItem& modul, TObiektPX& obiekt) const {
    for (const TOpisAtr* opis : modul.Atrybuty) {
        const int n = opis->ID;
        // The quantity of a type that is not countable has no control and is written empty.
        if (PozaZakladka(n) || opis->Edytowalny != 1)
            continue;
        const QString tekst = OdczytajPole(qobject_cast<QWidget*>(opis->Kontrolka.data()),
                                           kPrzedrostek + QString::number(n), false, opis);
        // Stays 0, the home currency, when there is no combo to ask.
        int waluta = 0;
        if (opis->MaWalute())
            if (const QComboBox* lista = WalutaAtrybutu(n))
                waluta = lista->currentIndex();
        obiekt.UstawWartosc(n, tekst, true, waluta);
    }
}

// Reads the parts from the controls, not from an entry, so text not yet saved counts. Attributes
// are handled in list order: a composed one used as a part of another contributes the text it
// holds at that moment.
void KontrolkiWartosci::PrzeliczZlozone(const KWModulItem& modul) const {
    for (const TOpisAtr* opis : modul.Atrybuty) {
        if (!opis->CzyZlozony())
            continue;
        QString tekst;
        // A part number of -1 means that the part is not used.
        for (int czesc : {opis->ComplexAtr1, opis->ComplexAtr2, opis->ComplexAtr3}) {
            const QString t =
                czesc == -1
                    ? QString()
                    : OdczytajPole(nullptr, kPrzedrostek + QString::number(czesc), true, nullptr);
            tekst = PolaczZSeparatorem(tekst, t, QStringLiteral(" "));
        }
        UstawPole(opis, nullptr, kPrzedrostek + QString::number(opis->ID), tekst);
    }
}

// Rewrites a number in its tidy form once typing has ended; doing so during typing would move the
// cursor.
void KontrolkiWartosci::PoWyjsciuZLiczby(QLineEdit& edycja) {
    if (edycja.isReadOnly())
        return;
    const QString tekst = edycja.text();
    // An amount that cannot be read stays as typed, so the user can correct it. UstawPole, by
    // contrast, warns and clears the field.
    if (edycja.property(kKwota).toBool()) {
        double kwota = 0.0;
        if (!tekst.trimmed().isEmpty() && TekstNaLiczbe(tekst, kwota, true))
            edycja.setText(FormatujLiczbe(kwota, 2));
        return;
    }
    // An edit without a tag gives 0 and is left as it is.
    const int rodzaj = Tag(&edycja);
    if (rodzaj == 200 || rodzaj == 100)
        edycja.setText(KWBaza::GrupujCyfry(tekst, rodzaj == 200));
}

// The mark alone formats nothing: leaving the edit must lead to PoWyjsciuZLiczby, as eventFilter
// does for the controls built here.
void KontrolkiWartosci::OznaczKwote(QLineEdit& edycja) {
    edycja.setProperty(kKwota, true);
    edycja.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Losing the focus is only observed and the edit still handles it, whereas a wheel event stops
// here.
bool KontrolkiWartosci::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::FocusOut) {
        if (auto* edycja = qobject_cast<QLineEdit*>(obiekt))
            PoWyjsciuZLiczby(*edycja);
    } else if (zdarzenie->type() == QEvent::Wheel) {
        // Over the values the wheel scrolls the page: a combo under the pointer must not change
        // its value because the user was scrolling past it, and a memo, focused or not, scrolls
        // with the page rather than its own text.
        // The page being scrolled takes the focus, so that a control scrolled out of sight does
        // not keep taking the keys.
        if (!m_obszar->hasFocus() && m_obszar->isVisible() && m_obszar->isEnabled() &&
            m_obszar->focusPolicy() != Qt::NoFocus)
            m_obszar->setFocus(Qt::MouseFocusReason);
        const auto* kolko = static_cast<QWheelEvent*>(zdarzenie);
        QScrollBar* pasek = m_obszar->verticalScrollBar();
        // A usual wheel notch is 120, so turning it up from position 50 gives 30, and from 10 it
        // stops at 0. The scroll bar itself keeps the value within its upper end.
        pasek->setValue(std::max(0, pasek->value() - kolko->angleDelta().y() * kKrokKolka / 120));
        // Reporting the event as handled keeps it from the combo or memo under the pointer.
        return true;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
