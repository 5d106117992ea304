#pragma once
// A full disk for a test: lowers the file size limit for the process while alive, so that a write
// past it fails half-way (EFBIG, as ENOSPC would).

#include <csignal>
#include <sys/resource.h>

class Limit_velikosti {
public:
    explicit Limit_velikosti(rlim_t bajtu)
    {
        getrlimit(RLIMIT_FSIZE, &puvodni_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = puvodni_;
        maly.rlim_cur = bajtu;
        setrlimit(RLIMIT_FSIZE, &maly);
    }
    ~Limit_velikosti()
    {
        setrlimit(RLIMIT_FSIZE, &puvodni_);
        std::signal(SIGXFSZ, signal_);
    }
    Limit_velikosti(const Limit_velikosti&) = delete;
    Limit_velikosti& operator=(const Limit_velikosti&) = delete;

private:
    rlimit puvodni_{};
    void (*signal_)(int) = nullptr;
};
