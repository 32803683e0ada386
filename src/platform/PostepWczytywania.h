#pragma once

#include <memory>

// How far the reading of a large file has come. The reader reports; the window layer installs
// what shows it (the progress window). With nothing installed, reports go nowhere.
class PostepWczytywania {
public:
    virtual ~PostepWczytywania() = default;
    virtual void Pokaz() = 0;
    // Both bars back to the start, their labels empty.
    virtual void ZerujPostep() = 0;
    // Bar 1 is the first row, bar 3 the second; the total is taken when the bar is at 0.
    virtual void PokazPostep(int pasek, int wartosc, int suma) = 0;
    virtual void Zamknij() = 0;
};

PostepWczytywania* postepWczytywania();
void UstawPostepWczytywania(std::unique_ptr<PostepWczytywania> postep);

// Shows the progress for its lifetime: whatever way the reading ends, the window closes.
class OknoPostepu {
public:
    OknoPostepu();
    ~OknoPostepu();
    OknoPostepu(const OknoPostepu&) = delete;
    OknoPostepu& operator=(const OknoPostepu&) = delete;
    void Postep(int pasek, int wartosc, int suma);
};
