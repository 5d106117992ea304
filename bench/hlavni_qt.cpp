// The entry point of a benchmark whose code needs a Qt application (timers, threads, sockets;
// with KINOTRAX_BENCH_GUI also fonts).
#ifdef KINOTRAX_BENCH_GUI
#include <QGuiApplication>
using Aplikace = QGuiApplication;
#else
#include <QCoreApplication>
using Aplikace = QCoreApplication;
#endif
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Aplikace app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
