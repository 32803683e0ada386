#pragma once

#include <QtGlobal>
#include <functional>

// Work over 0..liczba-1 split into contiguous runs, one per thread of a short-lived pool sized by
// the machine's cores; each run gets at least `najmniejszyOdcinek` items, so that small work stays
// on the calling thread. Returns once every run is done; returns the number of threads used. An
// exception of a run, on whichever thread, is passed on once every run has ended (so in the
// functions below).
// `praca` must touch nothing another run touches.
int RownolegleOdcinki(qsizetype liczba, qsizetype najmniejszyOdcinek,
                      const std::function<void(qsizetype od, qsizetype doKonca)>& praca);

// The same in runs of `kawalek` items (the last may be shorter), taken in order by the threads,
// the calling thread among them, each as it becomes free: on a machine busy with other work a
// thread that gets its core late takes fewer runs instead of holding up the end. For work that
// sets nothing up per run. Returns the number of threads used.
int RownolegleKawalki(qsizetype liczba, qsizetype kawalek,
                      const std::function<void(qsizetype od, qsizetype doKonca)>& praca);

// The same with the work on pool threads while the calling thread runs `wTymCzasie` (it may take
// in the results as they come, and keep a window painted). Here the runs are `odcinek` items
// each (the last may be shorter), dealt to the threads in turn: thread i takes runs i, i + the
// number of threads, and so on. The threads go through the work side by side from its start, so
// a caller taking the results in order waits little, and each thread gets the same share every
// time. `watek` is the index of the thread a run is dealt to, below the number returned, for
// state a thread keeps between its runs (the runs of a thread the system would not start are
// done by the caller before `wTymCzasie`). Returns once both are done; an exception of
// `wTymCzasie` is passed on after the runs have ended. Returns the number of threads the runs
// were dealt to; 0, having done nothing, when the work is too small for two runs or only one
// thread may be used: the caller then does it all itself.
int RownolegleOdcinkiObok(
    qsizetype liczba, qsizetype odcinek,
    const std::function<void(qsizetype od, qsizetype doKonca, int watek)>& praca,
    const std::function<void()>& wTymCzasie);

// Work over 0..liczba-1 built on several threads and taken in order on the calling thread, as a
// reader builds records side by side and joins them to a list one after another: `buduj(p,
// watek)` builds position p, `przyjmij(p)` takes it, in order, once the run of `odcinek`
// positions that holds it is built, and returns false to take no more (no further run is then
// built). The runs are built in order by pool threads and by the calling thread, whenever the
// run it is to take next is not built yet. `watek`, below LiczbaWatkow(), is the same for every
// run built on one thread, for state a thread keeps between its runs. With fewer than two runs
// or on one thread, both run on the calling thread position by position. An exception of
// `buduj` is passed on where its position would have been taken, after the positions before it.
void RownolegleWKolejnosci(qsizetype liczba, qsizetype odcinek,
                           const std::function<void(qsizetype p, int watek)>& buduj,
                           const std::function<bool(qsizetype p)>& przyjmij);

// The number of threads RownolegleOdcinki uses at most: the machine's, unless set.
int LiczbaWatkow();
// Sets that number (0: the machine's again). A comparison of one thread with many uses it.
void UstawLiczbeWatkow(int liczba);
