#pragma once

#include <QtGlobal>
#include <functional>

// Work over 0..liczba-1 split into contiguous runs, one per thread of a short-lived pool sized by
// the machine's cores; each run gets at least `najmniejszyOdcinek` items, so that small work stays
// on the calling thread. Returns once every run is done; returns the number of threads used.
// `praca` must touch nothing another run touches.
int RownolegleOdcinki(qsizetype liczba, qsizetype najmniejszyOdcinek,
                      const std::function<void(qsizetype od, qsizetype doKonca)>& praca);

// The same in runs of `kawalek` items (the last may be shorter), taken in order by the threads,
// the calling thread among them, each as it becomes free: on a machine busy with other work a
// thread that gets its core late takes fewer runs instead of holding up the end. For work that
// sets nothing up per run. Returns the number of threads used.
int RownolegleKawalki(qsizetype liczba, qsizetype kawalek,
                      const std::function<void(qsizetype od, qsizetype doKonca)>& praca);

// The same with every run on a pool thread, while the calling thread runs `wTymCzasie` (it may
// take in the runs' results as they come, and keep a window painted). Returns once both are done;
// an exception of `wTymCzasie` is passed on after the runs have ended. Returns the number of
// threads used for the runs; 0, having done nothing, when the work is too small for two threads
// or only one may be used: the caller then does it all itself.
int RownolegleOdcinkiObok(qsizetype liczba, qsizetype najmniejszyOdcinek,
                          const std::function<void(qsizetype od, qsizetype doKonca)>& praca,
                          const std::function<void()>& wTymCzasie);

// The number of threads RownolegleOdcinki uses at most: the machine's, unless set.
int LiczbaWatkow();
// Sets that number (0: the machine's again). A comparison of one thread with many uses it.
void UstawLiczbeWatkow(int liczba);
