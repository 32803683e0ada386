#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class QTextBrowser;
class QUrl;

// The details pane's content: the page of the selected entry and, below it, the bar of its
// attribute sets ("Zestaw" and "..."). Links are not followed here: a click is handed on.
class PrzegladarkaSzczegolow : public QWidget {
    Q_OBJECT
public:
    explicit PrzegladarkaSzczegolow(QWidget* rodzic = nullptr);

    // Shows the page as built, its pictures taken from `folder`.
    void PokazStrone(const QString& html, const QString& folder);

    QTextBrowser* CppWebBrowser1 = nullptr;
    QWidget* PasekZestawu = nullptr;
    QComboBox* AdvComboBoxSchematLista = nullptr;
    QPushButton* ButtonEdytujZestaw = nullptr;

signals:
    void LinkKlikniety(const QUrl& adres);
};
