#pragma once

#include <memory>

class QDialog;

// Every modal dialog of the program is shown through here and nowhere else calls exec(): tests
// install their own executor, which plays the user (fills fields, presses buttons) instead of
// waiting for one.
class WykonawcaDialogow {
public:
    virtual ~WykonawcaDialogow() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted, Rejected or the code
    // passed to done()).
    virtual int Wykonaj(QDialog& dialog) = 0;
};

int WykonajDialog(QDialog& dialog);
// nullptr brings back the executor that shows the dialog to the user.
void UstawWykonawceDialogow(std::unique_ptr<WykonawcaDialogow> nowy);
