#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One row of the entry editor's documents: its name, the file or web address, and whether it
// goes into the printouts. The caller sets the values, shows the window and, when it was saved,
// reads them back; only a web address ("W", "NW") may be changed here, a file's path is shown
// read-only.
class TFormEdycjaPliku : public QDialog {
    Q_OBJECT
public:
    explicit TFormEdycjaPliku(QWidget* rodzic = nullptr);

    // The print flag may be "1" or "+" for a printed document.
    void UstawDanePliku(const QString& nazwa, const QString& dokument, const QString& wydruk,
                        const QString& typ);
    // "+" when the document is printed, else "": the mark of the editor's print column.
    QString FlagaWydruku() const;
    static bool CzyAdresWWW(const QString& typ);

    // The values, read by the caller after a successful "Zapisz".
    QString Nazwa;
    QString Dokument;
    QString Wydruk; // "1" or ""
    QString Typ;
    bool Wynik = false;

    QLabel* LabelNazwa = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QLabel* LabelDokument = nullptr;
    QLineEdit* AdvEditDokument = nullptr;
    QCheckBox* CheckBoxWydruk = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();
};
