// The selection sums. (Being written.)
#include "mainwindow/TFormSlownikDrzew.h"

void TFormSlownikDrzew::LabelSumatorClick() {}
