#pragma once

// Threads that make many small objects at once (a catalogue's load builds millions of them on
// several threads) have the allocator grow each thread's heap a few pages at a time, and every
// step takes the process's memory-map lock: the threads then wait on each other and on the
// kernel, most of all in a fresh process, where no heap has grown yet. While an object of this
// class lives, heaps are made and grown in large steps instead. The memory is still taken from
// the system only where it is written, so the footprint stays as it was. The thresholds it sets
// on first use also keep large blocks freed on one thread and made again on another (an
// upload's pieces) in the heaps, instead of handed back and faulted in anew each time.
class DuzeKrokiSterty {
public:
    DuzeKrokiSterty();
    ~DuzeKrokiSterty();
    DuzeKrokiSterty(const DuzeKrokiSterty&) = delete;
    DuzeKrokiSterty& operator=(const DuzeKrokiSterty&) = delete;
};
