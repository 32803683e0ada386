#pragma once

#include "platform/Interakcja.h"

#include <QColor>

// The system's standard windows: message boxes, file, folder and colour dialogs. The only code
// of the program that uses QMessageBox, QFileDialog and QColorDialog. Every window is a child of
// the active window, so that it stays above the window that asked.
class InterakcjaQt : public Interakcja {
public:
    void PokazKomunikat(const QString& tekst) override;
    void PokazOstrzezenie(const QString& tekst) override;
    OdpowiedzTNA PytanieTakNieAnuluj(const QString& tytul, const QString& tekst) override;
    int PytanieZPrzyciskami(const QString& tytul, const QString& tekst,
                            const QStringList& przyciski) override;
    QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr) override;
    QStringList WybierzPliki(const QString& tytul, const QString& folder,
                             const QString& filtr) override;
    QString WybierzPlikDoZapisu(const QString& tytul, const QString& sciezka,
                                const QString& filtr) override;
    QString WybierzPlikZapisu(const QString& tytul, const QString& sciezka, const QString& filtr,
                              const QString& rozszerzenie) override;
    QString WybierzPlikZapisuZFiltrem(const QString& tytul, const QString& sciezka,
                                      const QString& filtr, const QString& rozszerzenie,
                                      int& indeksFiltra) override;
    void PokazBlad(const QString& tytul, const QString& tekst) override;
    QString WybierzFolder(const QString& tytul, const QString& folder) override;
    bool WybierzKolor(int& kolor) override;
};

// The caption of the program's messages. Qt's application display name is never set: the window
// system would append it to the caption of every window.
void UstawTytulKomunikatow(const QString& tytul);
QString TytulKomunikatow();

// The program keeps colours as 0x00BBGGRR (red in the low byte), as its settings files always
// did; Qt counts the other way round.
QColor KolorQt(int kolor);
int KolorProgramu(const QColor& kolor);
