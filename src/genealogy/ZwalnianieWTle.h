#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// Freeing a large loaded tree (tens of thousands of persons, each a record of texts and lists)
// takes milliseconds that nobody waits for: a database replaced or dropped hands what it held to
// one thread kept for this, which frees it in the order given. The thread is started when first
// needed and ends with the program, having freed everything handed to it. Where no second
// thread may be used (one core, or the system starts none) the caller frees at once.
class DoZwolnienia {
public:
    virtual ~DoZwolnienia() = default;
};

// Takes `rzecz` and frees it on the freeing thread; false, having freed it here, when there is
// no such thread.
bool OddajDoZwolnienia(std::unique_ptr<DoZwolnienia> rzecz);

// The same for any movable value (lists, indexes): it is moved out of `wartosc`, which is left
// as a moved-from value of its type.
template <class T>
requires(!std::is_reference_v<T>) bool ZwolnijWTle(T&& wartosc) {
    struct Trzymane final : DoZwolnienia {
        explicit Trzymane(T&& w) : t(std::move(w)) {}
        T t;
    };
    return OddajDoZwolnienia(std::make_unique<Trzymane>(std::move(wartosc)));
}

// Returns once everything handed over so far is freed (tests that count memory or check the
// order of frees; the program itself never needs to wait).
void CzekajNaZwolnienie();
