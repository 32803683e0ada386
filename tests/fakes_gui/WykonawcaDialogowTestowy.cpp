#include "fakes_gui/WykonawcaDialogowTestowy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

namespace {
QString nazwaKlasy(const QDialog& dialog) {
    return QString::fromLatin1(dialog.metaObject()->className());
}
} // namespace

void WykonawcaDialogowTestowy::Dodaj(const QString& typ, Obsluga obsluga) {
    m_obslugi[typ] << std::move(obsluga);
}

int WykonawcaDialogowTestowy::Wykonaj(QDialog& dialog) {
    QString typ = dialog.objectName();
    if (typ.isEmpty() || m_obslugi.value(typ).isEmpty()) {
        if (!m_obslugi.value(nazwaKlasy(dialog)).isEmpty() || typ.isEmpty())
            typ = nazwaKlasy(dialog);
    }
    pokazane << typ;
    tytuly << dialog.windowTitle();

    QList<Obsluga>& kolejka = m_obslugi[typ];
    if (kolejka.isEmpty()) {
        ADD_FAILURE() << "Okno bez obsługi w scenariuszu testu: " << typ.toStdString() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
        dialog.reject();
        return QDialog::Rejected;
    }
    Obsluga obsluga = kolejka.takeFirst();

    // As exec() does: modal while shown, active, its pending events delivered.
    const bool bylModalny = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();

    QPointer<QDialog> zyje(&dialog);
    const int wynik = obsluga(dialog);
    if (!zyje)
        return QDialog::Rejected;
    if (dialog.isVisible())
        dialog.done(wynik);
    dialog.setAttribute(Qt::WA_ShowModal, bylModalny);
    return dialog.result();
}

QStringList WykonawcaDialogowTestowy::Niewykorzystane() const {
    QStringList typy;
    for (auto it = m_obslugi.cbegin(); it != m_obslugi.cend(); ++it)
        for (qsizetype i = 0; i < it.value().size(); ++i)
            typy << it.key();
    typy.sort();
    return typy;
}

ZainstalowanyWykonawcaDialogowTestowy::~ZainstalowanyWykonawcaDialogowTestowy() {
    EXPECT_TRUE((*this)->Niewykorzystane().isEmpty())
        << "Nie pokazano okien ze scenariusza testu: "
        << (*this)->Niewykorzystane().join(QStringLiteral(", ")).toStdString();
}

bool Kliknij(QDialog& dialog, const QString& nazwaPrzycisku) {
    auto* przycisk = Kontrolka<QAbstractButton>(dialog, nazwaPrzycisku);
    if (!przycisk)
        return false;
    przycisk->click();
    return true;
}
