#pragma once

#include <QObject>

class TfrmPreview;

// Builds the report documents and hands them to the print preview.
class TFormCreateWydruk : public QObject {
    Q_OBJECT
public:
    explicit TFormCreateWydruk(TfrmPreview& podglad, QObject* rodzic = nullptr);

    // The program's title, known once the edition is, goes to the preview's page footers.
    void UstawNazweProgramu();

private:
    TfrmPreview& m_podglad;
};
