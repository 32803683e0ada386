#pragma once

#include <QIcon>
#include <QString>

// The sort arrows of list headers: folder + "IMG/" + plik when the program folder has that
// picture, else an arrow drawn here (up or down).
QIcon IkonaStrzalki(const QString& folder, const QString& plik, bool wGore);
