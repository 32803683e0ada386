#pragma once

#include <QDialog>
#include <QString>

// The print preview of the reports. For now it holds what start-up gives it.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* rodzic = nullptr);

    QString NazwaProgramu; // the program's title in the footer of PDF pages
};
