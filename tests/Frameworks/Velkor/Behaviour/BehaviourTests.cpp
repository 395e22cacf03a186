#include "Frameworks/Velkor/Behaviour/BehaviourManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Support/FrameworkTest.h"

namespace Velkor
{
namespace
{
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Ping : BaseEvent
{
};

class Loop : public Testing::FrameworkTest
{
protected:
    struct Probe : BaseBehaviour
    {
        Probe(SceneObject& object, std::string name) : BaseBehaviour(object), Name(std::move(name)) {}

        void Update() override
        {
            Events.Note(Name);
            Invoke(std::exchange(Once, nullptr));
        }

        void LateUpdate() override { Events.Note("late-" + Name); }
        void Dispose() override { Events.Note("dispose-" + Name); }
        void OnPing(const Ping&) { Update(); }

        std::string Name;
        Action Once;
    };

    template <char NAME>
    struct State : BaseState
    {
        void OnPerformInitialization(Action callback) override
        {
            Events.Note({"init-" + std::string(1, NAME)});
            Ready = std::move(callback);
        }

        void OnEnter(const Args& args) override { Events.Note(fmt::format("enter-{}{}", NAME, args.GetOr<int>(0))); }
        void OnUpdate() override { Events.Note(fmt::format("update-{}", NAME)); }
        void OnExit() override { Events.Note(fmt::format("exit-{}", NAME)); }

        static inline Action Ready;
    };

    std::string Frame()
    {
        Step();
        return Events.Take();
    }
};

TEST_F(Loop, ChangesDuringAPassTakeEffectAfterIt)
{
    BehaviourManager& manager = BehaviourManager::Instance();
    Probe a(*HostObject, "a"), b(*HostObject, "b"), c(*HostObject, "c");
    manager.Register(a);
    manager.Register(b);
    a.Once = [&] {
        manager.Unregister(b);
        manager.Register(c);
    };
    EXPECT_EQ(Frame(), "a b late-a late-c");

    manager.Unregister(a);
    manager.Register(a);
    manager.Register(b);
    manager.Unregister(b);  // Removals come first, so this one finds nothing.
    EXPECT_EQ(Frame(), "c a b late-c late-a late-b");
}

TEST_F(Loop, CleanKeepsOnlyLaterAdditionsAndDisposeReachesPendingOnes)
{
    Probe a(*HostObject, "a"), b(*HostObject, "b"), c(*HostObject, "c");
    UpdateList<Probe> list;
    list.AddRange(std::array{&a, &b});
    a.Once = [&] {
        list.Add(&b);
        list.Clean();
        list.Add(&c);
    };
    list.Update();
    list.Add(&a);
    list.Dispose();
    list.Update();
    EXPECT_EQ(Events.Take(), "a b dispose-c dispose-a");
}

TEST_F(Loop, EventsReachTheHandlersThatWereThereAtTheStart)
{
    EventManager& bus = EventManager::Instance();
    Probe a(*HostObject, "a"), b(*HostObject, "b"), c(*HostObject, "c");
    for (Probe* probe : {&a, &b, &a})
        bus.Register<Ping>(probe, &Probe::OnPing);
    a.Once = [&] {
        bus.Unregister<Ping>(&b, &Probe::OnPing);
        bus.Register<Ping>(&c, &Probe::Update);
    };
    bus.Trigger(Ping());
    EXPECT_EQ(Events.Take(), "a b a");

    bus.Unregister<Ping>(&c, &Probe::OnPing);  // Another member is another handler.
    bus.Register<Ping>(&a, &Probe::OnPing);
    bus.Unregister<Ping>(&a, &Probe::OnPing);
    bus.Trigger<Ping>();
    bus.Trigger<BaseEvent>(Ping());
    EXPECT_EQ(Events.Take(), "a a c");
}

TEST_F(Loop, AHandlerDestroyedDuringDeliveryIsPassedOver)
{
    Probe a(*HostObject, "a");
    auto b = std::make_unique<Probe>(*HostObject, "b");
    EventManager::Instance().Register<Ping>(&a, &Probe::OnPing);
    EventManager::Instance().Register<Ping>(b.get(), &Probe::OnPing);
    a.Once = [&] { b.reset(); };
    EventManager::Instance().Trigger<Ping>();
    EXPECT_EQ(Events.Take(), "a");
}

TEST_F(Loop, StatesPrepareInTurnAndChangeAtOnce)
{
    FSMManager& machine = FSMManager::Init(*HostObject);
    BehaviourManager::Instance().Register(machine);
    machine.Register<State<'A'>>();
    machine.Register<State<'B'>>();
    machine.Register<State<'A'>>();

    machine.PerformInitialization();
    EXPECT_EQ(Frame(), "init-A");
    State<'A'>::Ready();
    State<'B'>::Ready();
    EXPECT_EQ(Frame(), "init-B");

    machine.ChangeTo<State<'A'>>({1});
    machine.ChangeTo<State<'A'>>({2});
    machine.ChangeTo<State<'B'>>();
    machine.ChangeTo<BaseState>();
    EXPECT_EQ(Frame(), "enter-A1 exit-A enter-A2 exit-A enter-B0 update-B");
    EXPECT_TRUE(machine.IsCurrent<State<'B'>>());
    EXPECT_THAT(Logged.Text(LogLevel::Warning), HasSubstr("undefine [Velkor::FSM::BaseState] state!"));
}

TEST(Args, AreCopiedAndReadBackByExactType)
{
    std::string title = "kept";
    Args args{3, title, "literal", nullptr};
    title = "changed";
    args.SetReceiver(typeid(BaseState));

    EXPECT_EQ(args.Get<std::string>(1), "kept");
    EXPECT_EQ(args.Get<std::string>(2), "literal");
    EXPECT_EQ(args.GetOr<int>(3, 7), 7);
    EXPECT_EQ(Args{args}.Size(), 4);
    EXPECT_THAT([&] { return args.Get<float>(0); },
                ThrowsMessage<Error>("Argument 0 of Velkor::FSM::BaseState is int, not float"));
    EXPECT_THAT([&] { return args.Get<int>(4); }, ThrowsMessage<Error>(HasSubstr("is missing")));
}
}
}
