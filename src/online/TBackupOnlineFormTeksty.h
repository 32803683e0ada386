/*
 * Supplies the fixed Polish texts that the backup window shows or writes to its log. As inline
 * constants they can be defined in a header and still exist once in the program.
 */
#pragma once

#include <QString>

// The backup window's messages, each written once.
namespace TekstyKopii {
inline const QString SprawdzUstawienia =
    QStringLiteral("Sprawdź ustawienia na formularzu: [Dane konta]");
inline const QString BledneDaneKonta =
    QStringLiteral("Błędne dane konta lub konto nie zostało utworzone!");
inline const QString ZnakiWNazwie =
    QStringLiteral("Pole [Nazwa kopii] nie może zawierać żadnego z następujących znaków: ");
inline const QString ZnakiWUwagach =
    QStringLiteral("Pole [Uwagi] nie może zawierać żadnego z następujących znaków: ");
inline const QString Przerwano = QStringLiteral("Operacja została przerwana.");
inline const QString Blad = QStringLiteral("Wystąpił błąd podczas wykonywania operacji.");
inline const QString Poprawnie = QStringLiteral("Operacja została zakończona poprawnie");
// Ends in a colon and a space because the caller appends the copy's label to it.
inline const QString UszkodzonyPlik =
    QStringLiteral("Uszkodzony plik danych [Nie można wczytać danych z tego pliku]: ");
inline const QString Kreski = QStringLiteral("-----------------");
// Heads the second log entry for a file in the restore loop; the outcome goes in as that entry's
// details.
inline const QString Status = QStringLiteral("   -> Status");
inline const QString StatusBledu = QStringLiteral("!!!!!   -> Status");
} // namespace TekstyKopii
