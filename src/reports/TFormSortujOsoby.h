#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QComboBox;
class QPushButton;
struct KryteriaSortowania;

// The sort dialog "Sortowanie danych": up to three keys of the collection shown, each an
// attribute and a direction. One dialog for the whole run, shown modally by the main window and
// by the report dialog over the entry list's sort keys; "Zastosuj" hands the keys back through
// the function the main window installs, and the dialog stays open.
class TFormSortujOsoby : public QDialog {
    Q_OBJECT
public:
    explicit TFormSortujOsoby(QWidget* rodzic = nullptr);

    // The direction names as the direction lists show them: ascending, descending.
    static std::array<QString, 2> NazwyKierunkow();

    void UstawZastosowanie(std::function<void()> zastosuj) { m_zastosuj = std::move(zastosuj); }

    // Fills the key lists with the attributes of the collection shown and shows the keys.
    void UstawKryteria(const KryteriaSortowania& kryteria);
    // Writes the keys shown into `kryteria`; no first key switches sorting off.
    void PobierzKryteria(KryteriaSortowania& kryteria) const;

    void BitBtn1Click(); // "Zastosuj"
    void BitBtn2Click(); // "Zamknij"
    void ResetSort();    // "Resetuj"
    // The chain of rows: a row takes a key only when the rows above it have one.
    void ComboBoxS1Change();

    std::array<QComboBox*, 3> Klucze{};   // ComboBoxS1..ComboBoxS3
    std::array<QComboBox*, 3> Kierunki{}; // ComboBoxS1T..ComboBoxS3T
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    std::function<void()> m_zastosuj;
};
