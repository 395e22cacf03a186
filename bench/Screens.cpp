#include "Figures.h"
#include "Tour.h"

namespace
{
using namespace Testing;

/// Times every frame of the tour from the login's answer on, with the taps between the frames, up to the finished draw
/// list.
class TimedTour final : public Bench::Tour
{
public:
    void TestBody() override
    {
        BootHoarder();
        VisitEverything();
        Bench::Report("screen_open_ms_max", _slowest);
        Bench::Report("screen_first_draw_ms_max", _slowestFirstDraw);
        fmt::print("screen_open_slowest: {}\n", _slowestStop);
    }

private:
    void AfterFrame() override
    {
        std::ignore = Record();
        const double now = Bench::ThreadMilliseconds();
        const double spent = now - std::exchange(_frameStart, now);
        _hasLoaded |= IsOpen<MainUI>();
        if (_hasLoaded)
            _slowestOfStop = std::max(_slowestOfStop, spent);
    }

    void OnVisited(std::string_view stop) override
    {
        // A picture is decoded when it is first drawn, in among the driver's calls.
        const double start = Bench::ThreadMilliseconds();
        Draw();
        _frameStart = Bench::ThreadMilliseconds();
        if (!_slowestStop.empty())  // The first drawing also starts the driver.
            _slowestFirstDraw = std::max(_slowestFirstDraw, _frameStart - start);

        if (_slowestOfStop > _slowest)
        {
            _slowest = _slowestOfStop;
            _slowestStop = stop;
        }
        _slowestOfStop = 0;
    }

    bool _hasLoaded = false;
    double _frameStart = 0;
    double _slowestOfStop = 0;
    double _slowest = 0;
    double _slowestFirstDraw = 0;
    std::string _slowestStop;
};
}

BENCH(Screens)
{
    TimedTour().TestBody();
}
