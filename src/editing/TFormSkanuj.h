#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The scan window: scans one picture, lets the user turn or mirror it and name it, and hands it
// back to its receiver as a photo or an A4 document. It stays beside the entry editor without
// blocking it: a tool window of the editor, since the editor runs application-modal and would
// block any window of its own.
//
// The pictures are files in the reports folder's "Temp", named by new GUIDs; nothing removes them
// (the user may still need one after the editor took a copy).
class TFormSkanuj : public QWidget {
    Q_OBJECT
public:
    // Called with the owner and the mode on "Wstaw", and with no owner and -1 after every return
    // from the scanner.
    using Odbiorca = std::function<int(QObject* wlasciciel, int tryb)>;

    explicit TFormSkanuj(QWidget* rodzic = nullptr);

    // Back to the idle state: no picture, the picture's controls hidden, the name empty.
    void ResetujSkan();
    void UstawOdbiorce(Odbiorca odbiorca, QObject* wlasciciel, int tryb);
    // 1 a photo, 2 an A4 document.
    int RodzajSkanu() const;

    // "Rozpocznij skanowanie".
    void Button3Click();
    // The turning and mirroring buttons; `kod` as PrzeksztalcObraz takes it.
    void SpeedButton1Click(int kod);
    // "Wstaw".
    void SpeedButtonZatwierdzClick();

    // The folder of the scanned pictures.
    static QString FolderTymczasowy();

    // The state the receiver reads.
    QString PlikSkanera; // the scanner's raw file while it is turned into the picture
    QString BiezacyPlik; // the current picture, empty when idle
    int Szerokosc = 0;
    int Wysokosc = 0;
    QString Nazwa;

    QWidget* PaintBoxGlowneZdjecie = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* AdvGroupBoxObrot = nullptr;
    QLabel* LabelNazwa = nullptr;
    QLineEdit* AdvEditNazwaDookumentu = nullptr;
    QRadioButton* DokumentJakoZdjecie = nullptr;
    QRadioButton* DokumentJakoA4Pionowo = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PokazKontrolkiZdjecia(bool widoczne);
    // The picture becomes current, its reduced copy is made for the preview.
    void UstawBiezacy(const QString& plik, int szerokosc, int wysokosc);
    void ZwrocPoSkanie();

    Odbiorca m_odbiorca;
    QObject* m_wlasciciel = nullptr;
    int m_tryb = 0;
    // The preview's copy of the current picture, made once: the full scan is far too big to
    // decode at every repaint.
    QImage m_podglad;
};
