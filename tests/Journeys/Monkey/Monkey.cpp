/*
 * Plays the game at random against a faulty server and checks that battles stand or run as they
 * should. `Wake` seeds the dice and boots; `Romp` then repeats one cycle: change the weather or
 * mood when due, perhaps jump the clock, make a move, idle, check the battle. `_played` advances
 * only in `Frame`, which the fingers also call, and the deadlines are measured by it. The draws
 * share one stream, so one draw more or less shifts those that follow.
 */
#include "Journeys/Monkey/Monkey.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/HttpClient.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateFish.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/GuideUI.h"

#include <fmt/ranges.h>

namespace Testing
{
using namespace std::chrono_literals;

namespace
{
constexpr std::string_view PAUSE_BUTTON = "/top/Button";
constexpr std::string_view QUIT_BUTTON = "/list/Button_close";
constexpr std::string_view RETURN_BUTTON = "/btnlist/btn_return";
constexpr std::string_view START_BUTTON = "/safe/Buttoncost";
constexpr std::string_view STAGE_TAB = "/tab/tabs/Level";

constexpr float WAY_BACK_SECONDS = 120;

bool IsInBattle()
{
    return FSMManager::Instance().IsCurrent<StateBattle>();
}

/// Whether it leads away from the tab or the battle.
bool IsExit(const Target& target)
{
    return target.Name.find("/tab/tabs/") != std::string::npos || target.Name.ends_with(START_BUTTON) ||
           (IsInBattle() && (target.Name.ends_with(PAUSE_BUTTON) || target.Name.ends_with("/book")));
}
}

Monkey::Monkey()
{
    AllowError("max retry!");
    // The server's clock is the game's plus a lead, which lets `JumpClock` set the two apart. The
    // lead is atomic because the server may ask for the time while the monkey changes it.
    ServerOptions.Now = [this] { return Now + _serverLead.load(); };
}

void Monkey::Wake()
{
    // `Host.Seed` must be set by now. The listener's address and certificate go into `Host` before
    // the boot, so that the game connects to the flaky server from its first request.
    _dice = RandomStream(~Host.Seed);
    const LocalServer::HttpsListener& listener = _network.emplace(Server().Options).Listener();
    Host.Settings["serverUrl"] = listener.Url();
    Host.TrustedCertificate = listener.CertificatePem();
    Boot();
}

void Monkey::Romp(double seconds)
{
    for (const double end = _played + seconds; _played < end && !HasFailure();)
    {
        if (_played >= _weatherEnds)
            ChangeWeather();
        if (_played >= _moodEnds)
            ChangeMood();
        // In the cove, that brings on the bites.
        if (Chance(FSMManager::Instance().IsCurrent<StateFish>() ? 0.05f : 0.01f))
            JumpClock();
        Move();

        // Mostly as fast as buttons listen; else in the middle of whatever the move began, or well after it.
        Idle(Chance(0.25f) ? _dice.Range(0.0f, 0.15f) : _dice.Range(0.2f, Chance(0.1f) ? 3.0f : 0.5f));
        CheckBattlePause();
    }
    // `_weatherEnds` stays as it was, so a later romp begins fair and keeps that weather until the
    // old spell would have ended.
    _network->SetWeather(Weather::Fair);
}

void Monkey::ReturnToBattle()
{
    FindWay({RETURN_BUTTON, QUIT_BUTTON, PAUSE_BUTTON}, std::not_fn(IsInBattle), "out of the battle");
    FindWay(
        {START_BUTTON, STAGE_TAB}, [] { return IsInBattle() && Field().GetTime() > 1; }, "into a battle");
    // `ChangeMood` turns an absorbed monkey into a free one, so without this reset it could not
    // settle on seeing the new battle through.
    _isAbsorbed = false;
    ChangeMood();
}

std::string Monkey::Report() const
{
    return fmt::format("Seed {}: {:.0f} s\nScreens: {}\nRequests: {}\n", Host.Seed, _played, fmt::join(_screens, " "),
                       _network->Traffic());
}

Vector2 Monkey::Anywhere()
{
    return Screen::Size() * Vector2{_dice.Range(0.0f, 1.0f), _dice.Range(0.0f, 1.0f)};
}

// Picks in a single pass: a target replaces the choice so far with the chance weight / total,
// which gives each a share in proportion to its weight. For weights 1, 0.5 and 0.5, the third wins
// 0.5 / 2 = 1/4, the second 1/3 of the remaining 3/4, which is 1/4 too, and the first keeps 1/2.
// The result is empty when nothing is in reach.
std::optional<Target> Monkey::Aim()
{
    std::vector<Target> targets = ReachableControls();
    std::ranges::move(ReachableProps(), std::back_inserter(targets));
    if (_isAbsorbed)
        std::erase_if(targets, IsExit);

    // A whole list of cells draws it no more than one button, and what it has seldom tried draws it most.
    std::map<std::string, float> namesakes;
    for (const Target& target : targets)
        ++namesakes[target.Name];

    std::optional<Target> chosen;
    float total = 0;
    for (const Target& target : targets)
    {
        // Three touches halve the appeal: 1 / sqrt(1 + 3) = 0.5. Ten cells of that name then weigh
        // 0.05 each and 0.5 together. Drops keep an appeal of 1 however often they are tapped.
        const float appeal =
            target.Name == "drop" ? 1 : 1 / std::sqrt(1.0f + static_cast<float>(_touches[target.Name]));
        const float weight = appeal / namesakes[target.Name];
        total += weight;
        if (Chance(weight / total))
            chosen = target;
    }
    return chosen;
}

void Monkey::Frame()
{
    const float seconds = Chance(0.002f) ? _dice.Range(0.1f, 1.0f) : _frameSeconds;
    // Transfers are finished on both sides of the step, so that the frame in which an answer
    // arrives does not hang on the speed of the machine. In a stall the server holds its answers,
    // and waiting for them here would not end.
    if (!_network->IsStalled())
        HttpClient::FinishTransfers();
    Now += round<std::chrono::system_clock::duration>(std::chrono::duration<float>(seconds));
    App->Step(seconds);
    if (!_network->IsStalled())
        HttpClient::FinishTransfers();

    _played += seconds;
    for (std::string& screen : ShownScreens())
        _screens.insert(std::move(screen));
}

void Monkey::Idle(float seconds)
{
    for (const double end = _played + seconds; _played < end;)
        Frame();
}

void Monkey::CheckBattlePause()
{
    // With a dialog up, a running battle is amiss. With none, a paused battle is, unless a guide
    // holds it.
    const auto isAmiss = [] {
        if (!IsInBattle())
            return false;
        const bool isHeld = IsOpen<BattlePauseUI>() || IsOpen<BookUI>() || IsOpen<BattleChooseSkillUI>();
        return isHeld ? Field().GetState() == BattleState::Running
                      : Field().GetState() == BattleState::Pause && !IsOpen<GuideUI>();
    };
    if (!isAmiss())
        return;

    // The battle learns of its screens a frame late.
    Frame();
    Frame();
    EXPECT_FALSE(isAmiss()) << "The battle stands for no reason, or runs behind a dialog";
}

void Monkey::ChangeWeather()
{
    using enum Weather;
    // Repeated entries are the odds: fair has 3 in 10, rough and forgetful 2 each, and the others
    // 1 each.
    constexpr std::array CLIMATE = {Fair, Fair, Fair, Rough, Rough, Forgetful, Forgetful, Stalled, Offline, Deaf};
    const Weather weather = CLIMATE[_dice.Range(0, static_cast<int>(CLIMATE.size()))];
    Log::Info("[Monkey] weather {}", static_cast<int>(weather));
    _network->SetWeather(weather);

    // A long spell outlasts a request's retries.
    _weatherEnds = _played + _dice.Range(1.0f, weather == Stalled ? 8.0f : 25.0f);
}

void Monkey::ChangeMood()
{
    // A battle takes minutes, and a bite may too.
    const bool isAtHome = FSMManager::Instance().IsCurrent<StateHome>();
    // An absorbed spell is always followed by a free one, so the monkey does not stay shut in one
    // tab or battle for good.
    _isAbsorbed = !_isAbsorbed && Chance(IsInBattle() ? 0.5f : 0.8f);
    _moodEnds = _played + (!_isAbsorbed ? _dice.Range(2.0f, 6.0f)
                           : isAtHome   ? _dice.Range(5.0f, 30.0f)
                                        : _dice.Range(30.0f, 200.0f));
    _frameSeconds = Chance(0.2f) ? FRAME : 3 * FRAME;
}

void Monkey::JumpClock()
{
    constexpr std::array<std::chrono::seconds, 5> JUMPS = {40s, 10min, 3h, 26h, 24h * 40};
    const std::chrono::seconds jump = JUMPS[_dice.Range(0, static_cast<int>(JUMPS.size()))];
    Log::Info("[Monkey] a clock jumps by {} s", jump.count());
    // Otherwise only the server's clock shifts, ahead or behind. The new lead replaces the last
    // one; leads do not add up.
    if (Chance(0.6f))
        PassTime(jump);
    else
        _serverLead = Chance(0.5f) ? jump : -jump;
}

void Monkey::Move()
{
    const std::optional<Target> aim = Aim();
    const Target target = aim && Chance(0.88f) ? *aim : Target{"anywhere", Anywhere(), Chance(0.3f)};
    ++_touches[target.Name];
    Log::Info("[Monkey] {:.2f} s: {} at {:.0f}, {:.0f}", _played, target.Name, target.Point.x, target.Point.y);
    Touch(target);
}

void Monkey::Touch(const Target& target)
{
    if (target.Scrolls || Chance(0.06f))
        return Swipe(target.Point);
    if (Chance(0.02f))
        return Interrupt(target.Point);

    _finger.Press(target.Point);
    if (Chance(0.04f))
        Idle(_dice.Range(0.3f, 1.5f));
    // The other finger goes down and up while the first is still held, so the game has to deal
    // with two touches at once.
    if (Chance(0.06f))
    {
        Log::Info("[Monkey] a second finger joins in");
        _otherFinger.Press(Aim().value_or(target).Point);
        Idle(_dice.Range(0.0f, 0.5f));
        _otherFinger.Release();
        Idle(_dice.Range(0.0f, 0.5f));
    }
    _finger.Release();

    if (Chance(0.1f))
    {
        Log::Info("[Monkey] taps again");
        Idle(_dice.Range(0.0f, 0.3f));
        _finger.Tap(target.Point);
    }
}

void Monkey::Swipe(Vector2 from)
{
    const Vector2 to = Anywhere();
    if (Chance(0.1f))
        Input::TurnWheel(from, {0, _dice.Range(-5.0f, 5.0f)});
    _finger.Drag(from, to, _dice.Range(1, 10));
}

void Monkey::Interrupt(Vector2 point)
{
    Log::Info("[Monkey] the game goes to the background");
    _finger.Press(point);
    Input::CancelTouches();
    App->Pause(true);
    PassTime(std::chrono::seconds(_dice.Range(1, 600)));
    App->Pause(false);
    Frame();
}

void Monkey::FindWay(std::initializer_list<std::string_view> route, const std::function<bool()>& arrived,
                     std::string_view where)
{
    // Kept from the start for the last branch below. On the way into a battle, random taps must
    // stop once one is on, or they might lead out of it again before `arrived` holds.
    const bool fromBattle = IsInBattle();
    for (const double end = _played + WAY_BACK_SECONDS; !arrived(); Idle(0.4f))
    {
        if (_played > end)
            throw Error("No taps lead {}. These show: {}", where, fmt::join(ShownScreens(), ", "));
        if (Role().GetHp() < DataManager::Instance().GetCostStrength())
            PassTime(24h * 7);

        std::vector<Target> controls = ReachableControls();
        auto next = controls.end();
        // Earlier steps win: the start button is taken before the stage tab when both are in
        // reach.
        for (const std::string_view step : route)
            if (next == controls.end())
                next = std::ranges::find_if(controls, [&](const Target& it) { return it.Name.ends_with(step); });

        // The stage pages may have been left on a stage that is locked, which has no button.
        if (next != controls.end() && next->Name.ends_with(STAGE_TAB) && Chance(0.5f))
            _finger.Drag(Screen::Size() * Vector2(0.2f, 0.55f), Screen::Size() * Vector2(0.8f, 0.55f));
        else if (next != controls.end())
            _finger.Tap(next->Point);
        else if (fromBattle || !IsInBattle())
            _finger.Tap(Chance(0.7f) ? Aim().value_or(Target{}).Point : Anywhere());
    }
}
}
