#pragma once

#include "fakes/ZainstalowanyTestowy.h"
#include "platform/gui/Dialogi.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// Plays the user in tests of dialogs. The test queues handlers per dialog type: the dialog's
// objectName (every dialog of the program is named after its class, "TFormPytanie") or, for Qt's
// own dialogs, its class name ("QMessageBox"). The dialog is shown (so that its show and
// activation code runs) and handed to the next handler of its type, which fills fields and either
// closes the dialog through its own buttons or returns the result with which the fake closes it.
// A dialog that no handler waits for fails the test and is rejected.
class WykonawcaDialogowTestowy : public WykonawcaDialogow {
public:
    using Obsluga = std::function<int(QDialog&)>;

    void Dodaj(const QString& typ, Obsluga obsluga);
    int Wykonaj(QDialog& dialog) override;
    // Handlers queued but not used, by type.
    QStringList Niewykorzystane() const;

    // Every dialog shown, in order: its type and its window caption at the moment it was shown.
    QStringList pokazane;
    QStringList tytuly;

private:
    QHash<QString, QList<Obsluga>> m_obslugi;
};

// Handlers left unused fail the test when the guard ends; dialogs are shown to the user again
// afterwards.
class ZainstalowanyWykonawcaDialogowTestowy
    : public ZainstalowanyTestowy<WykonawcaDialogowTestowy, UstawWykonawceDialogow> {
public:
    ~ZainstalowanyWykonawcaDialogowTestowy();
};

// A control of the dialog by its objectName; a missing one fails the test (and gives nullptr).
template <typename T> T* Kontrolka(QDialog& dialog, const QString& nazwa) {
    T* kontrolka = dialog.findChild<T*>(nazwa);
    if (!kontrolka)
        ADD_FAILURE() << "Okno " << dialog.objectName().toStdString() << " nie ma kontrolki "
                      << nazwa.toStdString();
    return kontrolka;
}

// Clicks the button of that objectName as the user would; false when there is none.
bool Kliknij(QDialog& dialog, const QString& nazwaPrzycisku);
