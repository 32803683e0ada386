#pragma once

#include <QPushButton>
#include <QString>

// A button of the editing windows, named so that tests find it, with its hint.
inline QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst,
                             const QString& podpowiedz = QString()) {
    auto* przycisk = new QPushButton(tekst, rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}
