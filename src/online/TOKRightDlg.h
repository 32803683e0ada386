#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The backup account's four values: e-mail, PIN, token and the encryption password. The backup
// window fills it before every show and takes the values back after "Zapisz"; the dialog keeps
// nothing between uses. It can also ask the service to create the account or to send new
// access data.
class TOKRightDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKRightDlg(QWidget* rodzic = nullptr);

    void CheckBoxMamKontoClick();
    void FormActivate();
    void ButtonTworzKontoClick();
    void ButtonNowyTkoenPinClick();
    void OKBtnClick();

    QLineEdit* AdvEditEmail = nullptr;
    QPushButton* ButtonTworzKonto = nullptr;
    QCheckBox* CheckBoxMamKonto = nullptr;
    QGroupBox* AdvGroupBox1 = nullptr;
    QLineEdit* AdvEditPin = nullptr;
    QLabel* LabelToken = nullptr;
    QPlainTextEdit* MemoToken = nullptr;
    QPushButton* ButtonNowyTkoenPin = nullptr;
    QLineEdit* AdvEditHaslo = nullptr;
    QLabel* HTMLabelHasloLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    static const QString BladPin;
    static const QString BladHaslo;
    static const QString BladToken;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // Account creation and new access data: the same request but for the action.
    void wyslijProsbe(bool (*prosba)(const QString& email));
    void odmow(const QString& komunikat, QWidget* pole);
};
