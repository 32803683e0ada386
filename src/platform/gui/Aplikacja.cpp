#include "platform/gui/Aplikacja.h"

#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Powloka.h"
#include "platform/gui/InterakcjaQt.h"
#include "platform/gui/KursorOczekiwania.h"
#include "platform/gui/PowlokaQt.h"
#include "platform/gui/RozmiarOkna.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QtDebug>
#include <exception>

AplikacjaTessaro::AplikacjaTessaro(int& argc, char** argv) : QApplication(argc, argv) {
    // The program speaks Polish whatever the desktop's language: Qt's standard buttons ("Tak",
    // "Anuluj") and its own widgets (calendars, file dialogs) follow.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    if (m_tlumaczenieQt.load(QStringLiteral("qtbase_pl"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_tlumaczenieQt);
    else
        qWarning("Brak polskiego tłumaczenia Qt (qtbase_pl): przyciski będą po angielsku.");

    UstawWskaznikZajetosci(std::make_unique<KursorOczekiwania>());
    UstawInterakcje(std::make_unique<InterakcjaQt>());
    UstawPowloke(std::make_unique<PowlokaQt>());
    PilnujObszaruEkranu();
}

AplikacjaTessaro::~AplikacjaTessaro() {
    // The services show windows: none may outlive the application object.
    UstawPowloke(nullptr);
    UstawInterakcje(nullptr);
    UstawWskaznikZajetosci(nullptr);
}

bool AplikacjaTessaro::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        PokazBlad(QString::fromUtf8(e.what()));
    } catch (...) {
        PokazBlad(QStringLiteral("Nieznany rodzaj błędu."));
    }
    return false;
}

void AplikacjaTessaro::PokazBlad(const QString& opis) {
    const QString tekst = QStringLiteral("Wystąpił nieoczekiwany błąd:\n\n") + opis;
    // The message box runs its own event loop; a handler that throws again while it is up
    // (a timer, a repaint) must not stack a second box on the first.
    if (m_pokazujeBlad) {
        qWarning().noquote() << tekst;
        return;
    }
    m_pokazujeBlad = true;
    try {
        interakcja().PokazOstrzezenie(tekst);
    } catch (...) {
        qWarning().noquote() << tekst;
    }
    m_pokazujeBlad = false;
}
