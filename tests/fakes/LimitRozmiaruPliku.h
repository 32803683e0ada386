#pragma once

#include <sys/resource.h>

#include <csignal>

// Makes every write beyond a few bytes fail with EFBIG while it lives, even for root: the one
// way to make the save of an existing file fail without a folder it cannot write to.
class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(rlim_t bajty) {
        getrlimit(RLIMIT_FSIZE, &m_poprzedni);
        m_poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nowy = m_poprzedni;
        nowy.rlim_cur = bajty;
        m_ustawiony = setrlimit(RLIMIT_FSIZE, &nowy) == 0;
    }
    ~LimitRozmiaruPliku() {
        setrlimit(RLIMIT_FSIZE, &m_poprzedni);
        std::signal(SIGXFSZ, m_poprzedniSygnal);
    }
    bool Ustawiony() const { return m_ustawiony; }

private:
    rlimit m_poprzedni{};
    void (*m_poprzedniSygnal)(int) = nullptr;
    bool m_ustawiony = false;
};

