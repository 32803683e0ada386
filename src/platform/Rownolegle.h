#pragma once

#include <QtGlobal>
#include <functional>

// Work over 0..liczba-1 split into contiguous runs, one per thread of a short-lived pool sized by
// the machine's cores; each run gets at least `najmniejszyOdcinek` items, so that small work stays
// on the calling thread. Returns once every run is done; returns the number of threads used.
// `praca` must touch nothing another run touches.
int RownolegleOdcinki(qsizetype liczba, qsizetype najmniejszyOdcinek,
                      const std::function<void(qsizetype od, qsizetype doKonca)>& praca);

// The number of threads RownolegleOdcinki uses at most.
int LiczbaWatkow();
