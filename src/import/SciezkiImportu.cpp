#include "import/SciezkiImportu.h"

#include "model/Utilfunction.h"

#include <QDir>

QString SciezkaZPlikuImportu(const QString& nazwa, const QString& folderPliku) {
    if (nazwa.isEmpty() || CzySciezkaURL(nazwa))
        return nazwa;
    QString sciezka = nazwa;
    sciezka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(sciezka) || folderPliku.isEmpty())
        return QDir::cleanPath(sciezka);
    return QDir::cleanPath(QDir(folderPliku).absoluteFilePath(sciezka));
}
