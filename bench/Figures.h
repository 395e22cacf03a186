#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Defines a benchmark. Each runs in a process of its own, because the managers are process-wide.
#define BENCH(Name)                                                                                                    \
    static void Bench##Name();                                                                                         \
    static const bool REGISTERED_##Name = Bench::Register(#Name, Bench##Name);                                         \
    static void Bench##Name()

namespace Bench
{
bool Register(std::string_view name, void (*run)());

/// Prints "name: value".
void Report(std::string_view name, double value);

/// The wall time of one call.
[[nodiscard]] double Milliseconds(const std::function<void()>& work);

/// The processor time that this thread has used so far. Other programs hardly disturb it.
[[nodiscard]] double ThreadMilliseconds();

/// The value that `fraction` of the samples do not exceed.
[[nodiscard]] double Percentile(std::vector<double> samples, double fraction);

/// The median milliseconds of each piece of work. They take turns, so that a busy machine slows them alike.
[[nodiscard]] std::vector<double> Race(int rounds, const std::vector<std::function<void()>>& rivals);
}
