#pragma once

class QFrame;
class QLabel;
class QWidget;

// The white band with a bold title at the top of the import dialogs.
struct PasekTytulu {
    QFrame* Ramka;
    QLabel* Tytul;
};
PasekTytulu UtworzPasekTytulu(QWidget* rodzic);
