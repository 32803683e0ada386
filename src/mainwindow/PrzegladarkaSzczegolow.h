#pragma once

#include <QUrl>
#include <QWidget>

class QComboBox;
class QPushButton;
class QTextBrowser;

// The details pane's content: the page of the selected entry and, below it, the bar of its
// attribute sets ("Zestaw" and "..."). Links are not followed here: a click is handed on.
class PrzegladarkaSzczegolow : public QWidget {
    Q_OBJECT
public:
    explicit PrzegladarkaSzczegolow(QWidget* rodzic = nullptr);

    // Shows the page as built, its pictures taken from `folder`. Where the values do not fit
    // beside the column of names without breaking inside a word, each stands under its name.
    void PokazStrone(const QString& html, const QString& folder);
    bool WartosciPodNazwami() const { return m_podNazwami; }
    // The narrowest pane that shows a name with an ordinary value (a date, an amount) beside it.
    int MinimalnaSzerokosc() const;

    QTextBrowser* CppWebBrowser1 = nullptr;
    QWidget* PasekZestawu = nullptr;
    QComboBox* AdvComboBoxSchematLista = nullptr;
    QPushButton* ButtonEdytujZestaw = nullptr;

signals:
    void LinkKlikniety(const QUrl& adres);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UlozStrone(bool nowa);

    QString m_html;
    QUrl m_folder;
    bool m_podNazwami = false;
};

// The width the details pane takes of the `razem` pixels it shares with the list: the width the
// user left it at, but never less than `minimum` (a width kept from a run at another scale may
// show nothing but the names) and never so much that the list gets less than `minimumListy`.
int SzerokoscPaneluSzczegolow(int zapisana, int razem, int minimum, int minimumListy);
