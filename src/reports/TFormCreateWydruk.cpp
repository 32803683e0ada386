#include "reports/TFormCreateWydruk.h"

#include "model/Zmienneglobalne.h"
#include "reports/TfrmPreview.h"

TFormCreateWydruk::TFormCreateWydruk(TfrmPreview& podglad, QObject* rodzic)
    : QObject(rodzic), m_podglad(podglad) {
    setObjectName(QStringLiteral("TFormCreateWydruk"));
}

void TFormCreateWydruk::UstawNazweProgramu() { m_podglad.NazwaProgramu = gTytulProgramu; }
