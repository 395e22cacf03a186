#pragma once

#include "Game/UI/Screens.h"
#include "LocalServer/PlayerRecord.pb.h"
#include "Support/EngineTest.h"
#include "Support/Subprocess.h"
#include "Support/TestServer.h"

namespace Game
{
class BattleField;
}

namespace Testing
{
using namespace Game;

/// Plays the real game, on the real content, with the local device and the local server over HTTPS.
///
///     TEST_F(Mail, IsCollected)                          // using Mail = Journey;
///     {
///         PrepareVeteran("Res { Gold: 500 }");
///         Boot();
///         Tap<LevelSelectedUI>("mail");
///         Tap<MailUI>("dialog/Buttonbig");
///         WaitFor<RewardsUI>();
///         EXPECT_EQ(ServerRole().res().gold(), 700);
///     }
///
/// Transfers finish between frames, so a run replays exactly for its `Host.Seed`. Every logged error fails the test,
/// and so does a wait or a tap that comes to nothing: it throws.
class Journey : public EngineTest
{
protected:
    using Finder = std::function<Transform*()>;

    /// Seconds of game time after which a wait gives up.
    static constexpr float PATIENCE = 10;

    Journey();

    // The server's side, before a run or during one. The client hears of a change at its next login.

    /// Changes the new player's record by a `pb::Role` in text form: "CurrentStage: 2 Tutorial: [1, 2] Res { HP: 0 }
    /// Pets { Id: 1 Type: 10101 Level: 1 } Items { ItemType: 30001 Count: 5 }". Lists grow; an item's count is set.
    void Prepare(const std::string& role);

    /// The same for a player on stage 5, to whom everything is open and who has seen every guide.
    void PrepareVeteran(const std::string& role = "");

    /// Adds a `pb::Mail` in text form, with the next id. The first login adds the welcome mail, unless "LoginDay" is
    /// set.
    void PrepareMail(const std::string& mail);

    void EditRecord(const std::function<void(LocalServer::PlayerRecord&)>& edit);
    [[nodiscard]] LocalServer::PlayerRecord ServerRecord() const;
    [[nodiscard]] pb::Role ServerRole() const { return ServerRecord().role(); }

    /// Moves the device's clock and the server's, and runs no frame.
    void PassTime(std::chrono::seconds time) { Now += time; }

    /// Tells what was asked, and drops, fails or refuses requests. It starts on first use, with `ServerOptions`.
    [[nodiscard]] TestServer& Server();

    // Runs. A process can start the game only once.

    /// Starts the game and runs it until the player is logged in and has left the loading screen.
    void Boot();

    /// Starts the game, with its archives still to copy, and runs no frame.
    void Start();

    /// Runs `play`, which calls `Boot`, in a process of its own, and then quits the game. The data folder and the clock
    /// carry over to the next launch, and so does a `Shared` variable. Use `Server` only inside.
    void Launch(const Action& play);

    /// Ends a launch as a flat battery would: nothing is saved.
    [[noreturn]] void Kill();

    /// Lets errors that contain this be logged.
    void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }

    // Screens. A path starts at the screen's root or at its "safe"; a step "#2" is the third active child.

    template <class UI>
    [[nodiscard]] static bool IsOpen()
    {
        return GetUI<UI>() != nullptr;
    }

    /// Until the screen is open and shown.
    template <class UI>
    UI& WaitFor(float seconds = PATIENCE)
    {
        const auto shown = [] { return IsOpen<UI>() && GetUI<UI>()->IsReady() && GetUI<UI>()->IsVisible(); };
        Await(shown, TypeName(typeid(UI)) + " to show", seconds);
        return *GetUI<UI>();
    }

    template <class UI>
    void WaitForClosed(float seconds = PATIENCE)
    {
        Await([] { return !IsOpen<UI>(); }, TypeName(typeid(UI)) + " to close", seconds);
    }

    void Await(const std::function<bool()>& done, std::string_view what, float seconds = PATIENCE);

    /// Runs frames until no request is pending, for at most half a second: less than the wait before a retry.
    void Settle();

    /// These wait for the screen. The object may be inactive.
    template <class UI>
    [[nodiscard]] Transform& At(std::string_view path = "")
    {
        return At(RootOf(WaitFor<UI>()), path);
    }

    template <class UI>
    [[nodiscard]] bool Shows(std::string_view path)
    {
        return At<UI>(path).Owner().IsActiveInHierarchy();
    }

    /// Of the label on the object, or else of the first below it.
    template <class UI>
    [[nodiscard]] std::string TextOf(std::string_view path)
    {
        return TextOf(At<UI>(path));
    }

    /// Of every active label on or below the object.
    template <class UI>
    [[nodiscard]] std::vector<std::string> Texts(std::string_view path = "")
    {
        return Texts(At<UI>(path));
    }

    /// The text of the toast, once there is one.
    [[nodiscard]] std::string Toast();

    [[nodiscard]] static Transform& At(Transform& root, std::string_view path);
    [[nodiscard]] static Transform* Find(Transform& root, std::string_view path);
    [[nodiscard]] static std::string TextOf(const Transform& object);
    [[nodiscard]] static std::vector<std::string> Texts(const Transform& object);

    /// The first active label with that text, on or below the object; or null.
    [[nodiscard]] static Transform* Labelled(const Transform& object, std::string_view text);

    // Touches, through real hit testing. `Thumb` makes any other gesture.

    /// Waits until a finger can reach the object and buttons listen again, taps it, and settles.
    template <class UI>
    void Tap(std::string_view path)
    {
        Tap(At<UI>(path));
    }

    void Tap(const Component& target);
    void TapScreen(Vector2 point);
    void TapWorld(const Vector3& point) { TapScreen(ScreenPointOf(point)); }
    void Hold(const Component& target, float seconds = 1);

    /// From the object's middle, by so many pixels. It lets go at rest, so that nothing coasts.
    void Drag(const Component& target, Vector2 by);

    /// Drags a scroll view, on and then back, until a finger can reach what `find` gives. A cell may not exist before.
    Transform& ScrollTo(const Component& list, const Finder& find);

    /// `path` starts at the list's content.
    Transform& ScrollTo(const Component& list, std::string_view path);

    /// As the running camera shows it.
    [[nodiscard]] static Vector2 ScreenPointOf(const Vector3& worldPoint);

    // Battles, in JourneyBattle.cpp.

    /// Throws outside the battle state.
    [[nodiscard]] static BattleField& Field();

    /// Goes straight into a stage, from any state, and waits for the HUD.
    void EnterBattle(int level);

    /// Plays by taps until the result screen is open; true for a victory. It follows the guides, picks up every drop,
    /// takes the first card, and casts whatever is ready.
    bool PlayBattle();

    /// These ask `done` four times in a second of the battle. The second touches nothing.
    void PlayUntil(const std::function<bool()>& done, std::string_view what);
    void WatchUntil(const std::function<bool()>& done, std::string_view what);

    /// Touches nothing until the battle is over, and expects it lost.
    void IdleToDefeat();

    [[nodiscard]] Transform& SkillSlot(int index);    ///< From 0.
    [[nodiscard]] Transform& ChoiceButton(int card);  ///< From 1.

    LocalServer::Options ServerOptions;

    /// 0 is English and 1 Chinese. When set before a run, it replaces the stored language.
    std::optional<int> Language;

private:
    void SetUp() override {}
    void TearDown() override;
    void AfterFrame() override;

    [[nodiscard]] static Transform& RootOf(const BaseUI& ui) { return ui.GetView<BaseUI::View>()->GetTransform(); }
    [[nodiscard]] std::filesystem::path DatabaseFile() const { return Host.DataFolder / "players.db"; }
    [[nodiscard]] std::string LoginCode() const;
    void AwaitReach(const Component& target);
    void MakeBattleMove();
    void CheckErrors() const;

    std::optional<TestServer> _server;
    std::vector<std::string> _allowedErrors;
    float _lastTapTime = 0;
    std::chrono::system_clock::time_point& _endOfLaunch = Shared(Now);
};
}
