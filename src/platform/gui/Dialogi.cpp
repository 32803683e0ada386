/*
 * Hands each dialog to a replaceable executor kept in a function-local static; the default, which
 * runs exec(), is created when none is installed.
 */
#include "platform/gui/Dialogi.h"

#include <QDialog>

namespace {
class WykonawcaQt : public WykonawcaDialogow {
public:
    int Wykonaj(QDialog& dialog) override { return dialog.exec(); }
};

std::unique_ptr<WykonawcaDialogow>& zainstalowany() {
    static std::unique_ptr<WykonawcaDialogow> w;
    return w;
}
} // namespace

int WykonajDialog(QDialog& dialog) {
    auto& w = zainstalowany();
    if (!w)
        w = std::make_unique<WykonawcaQt>();
    return w->Wykonaj(dialog);
}

void UstawWykonawceDialogow(std::unique_ptr<WykonawcaDialogow> nowy) {
    zainstalowany() = std::move(nowy);
}
