#include "platform/gui/KursorOczekiwania.h"

#include <QApplication>
#include <QCursor>

void KursorOczekiwania::Pokaz() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void KursorOczekiwania::Ukryj() { QApplication::restoreOverrideCursor(); }
