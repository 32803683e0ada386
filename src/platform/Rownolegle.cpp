#include "platform/Rownolegle.h"

#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

int LiczbaWatkow() {
    return std::max(1, QThread::idealThreadCount());
}

int RownolegleOdcinki(qsizetype liczba, qsizetype najmniejszyOdcinek,
                      const std::function<void(qsizetype, qsizetype)>& praca) {
    if (liczba <= 0)
        return 0;
    const qsizetype najwiecej =
        std::max<qsizetype>(1, liczba / std::max<qsizetype>(1, najmniejszyOdcinek));
    const int watki = static_cast<int>(std::min<qsizetype>(LiczbaWatkow(), najwiecej));
    if (watki <= 1) {
        praca(0, liczba);
        return 1;
    }
    std::vector<std::thread> pula;
    pula.reserve(static_cast<size_t>(watki - 1));
    const auto granica = [&](int i) {
        return liczba * i / watki;
    };
    for (int i = 1; i < watki; ++i)
        pula.emplace_back(
            [&praca, od = granica(i), doKonca = granica(i + 1)] { praca(od, doKonca); });
    // The calling thread takes the first run itself.
    praca(0, granica(1));
    for (std::thread& watek : pula)
        watek.join();
    return watki;
}
