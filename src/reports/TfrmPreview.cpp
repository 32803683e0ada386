#include "reports/TfrmPreview.h"

TfrmPreview::TfrmPreview(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TfrmPreview"));
}
