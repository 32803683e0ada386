// Runs the program's application object in a process of its own (Qt allows one per process) and
// writes what the test checks to standard output, one fact a line.
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Powloka.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/InterakcjaQt.h"
#include "platform/gui/PowlokaQt.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace {
void wypisz(const QString& wiersz) {
    std::fputs(wiersz.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Messages are written out instead of shown: no one is there to press OK.
class InterakcjaWypisujaca : public Interakcja {
public:
    void PokazKomunikat(const QString& tekst) override {
        wypisz(QStringLiteral("komunikat: ") + QString(tekst).replace(u'\n', u'|'));
    }
};

class Rzucajacy : public QObject {
public:
    bool event(QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::User)
            throw std::runtime_error("zepsuty rekord nr 7");
        if (zdarzenie->type() == QEvent::User + 1)
            throw 42;
        if (zdarzenie->type() == QEvent::User + 2) {
            wypisz(QStringLiteral("pętla działa dalej"));
            QCoreApplication::quit();
            return true;
        }
        return QObject::event(zdarzenie);
    }
};
} // namespace

int main(int argc, char** argv) {
    AplikacjaTessaro aplikacja(argc, argv);

    wypisz(QStringLiteral("interakcja: ") +
           (dynamic_cast<InterakcjaQt*>(&interakcja()) ? "Qt" : "inna"));
    wypisz(QStringLiteral("powłoka: ") + (dynamic_cast<PowlokaQt*>(&powloka()) ? "Qt" : "inna"));
    {
        TWaitCursor klepsydra;
        const QCursor* kursor = QApplication::overrideCursor();
        wypisz(QStringLiteral("kursor: ") +
               (kursor && kursor->shape() == Qt::WaitCursor ? "klepsydra" : "brak"));
    }
    wypisz(QStringLiteral("język: ") + QLocale().name());
    {
        QMessageBox pytanie(QMessageBox::Question, {}, {},
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        wypisz(QStringLiteral("przyciski: ") + pytanie.button(QMessageBox::Yes)->text() + "/" +
               pytanie.button(QMessageBox::No)->text() + "/" +
               pytanie.button(QMessageBox::Cancel)->text());
    }

    UstawInterakcje(std::make_unique<InterakcjaWypisujaca>());
    Rzucajacy rzucajacy;
    QEvent zdarzenie(QEvent::User);
    wypisz(QStringLiteral("wynik: ") +
           (QCoreApplication::sendEvent(&rzucajacy, &zdarzenie) ? "true" : "false"));

    // Through the event loop: the exceptions are shown and the loop takes the next event.
    QCoreApplication::postEvent(&rzucajacy, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::postEvent(&rzucajacy, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&rzucajacy, new QEvent(QEvent::Type(QEvent::User + 2)));
    QTimer::singleShot(5000, &aplikacja, [] {
        wypisz(QStringLiteral("pętla stanęła"));
        QCoreApplication::exit(1);
    });
    return aplikacja.exec();
}
