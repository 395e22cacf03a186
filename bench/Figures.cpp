/*
 * Holds the registry of benchmarks, the program that runs them, and the clocks and statistics that
 * they share. Benchmarks register themselves during static initialization, before main walks the
 * registry and forks a child for each chosen one. The child prints its own figures, and the parent
 * learns only from the exit status whether it succeeded.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench
{
namespace
{
using Function = void (*)();

// The map is a local static, so it exists as soon as the first registration needs it, whatever the
// order in which the files are initialized. It is sorted, so benchmarks run in the order of their
// names.
std::map<std::string_view, Function>& Registered()
{
    static std::map<std::string_view, Function> benchmarks;
    return benchmarks;
}

bool RunInOwnProcess(Function run)
{
    const pid_t child = fork();
    if (child == 0)
    {
        run();
        // The child must end here, or it would return into main's loop and run the remaining
        // benchmarks too.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1 and counts as a failure. So does a child that exits with another code
    // or is ended by a signal, as after an uncaught exception.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}
}

bool Register(std::string_view name, void (*run)())
{
    return Registered().emplace(name, run).second;
}

void Report(std::string_view name, double value)
{
    fmt::print("{}: {}\n", name, std::round(value * 1000) / 1000);
    // Flushed at once, so that a figure is not lost if the benchmark crashes later.
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    // Picks the nearest sample and does not interpolate: for seven samples, 0.5 gives index 3, and
    // for 120 samples 59.5 rounds up to index 60. There must be at least one sample.
    return samples.at(std::lround(fraction * static_cast<double>(samples.size() - 1)));
}

std::vector<double> Race(int rounds, const std::vector<std::function<void()>>& rivals)
{
    std::vector<std::vector<double>> samples(rivals.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < rivals.size(); ++i)
            samples[i].push_back(Milliseconds(rivals[i]));

    std::vector<double> medians;
    for (const std::vector<double>& times : samples)
        medians.push_back(Percentile(times, 0.5));
    return medians;
}
}

/// Runs every benchmark, or those whose name holds the one argument.
int main(int argc, char** argv)
{
    int result = EXIT_SUCCESS;
    for (const auto& [name, run] : Bench::Registered())
        if (name.find(argc > 1 ? argv[1] : "") != name.npos && !Bench::RunInOwnProcess(run))
        {
            fmt::print(stderr, "The benchmark {} failed\n", name);
            result = EXIT_FAILURE;
        }
    return result;
}
