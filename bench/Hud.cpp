/*
 * Measures the processor side of a busy interface: a hundred bars are changed, stepped and
 * recorded into a draw list, which is never handed to GL. Every frame changes each bar's place,
 * fill and number before the step, so that nothing can be reused from the frame before.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Figures.h"
#include "Support/Templates.h"
#include "Support/TemporaryFolder.h"

using namespace Engine;

/// Stepping and recording a hundred health bars with numbers, all of which move and change in every frame.
BENCH(Hud)
{
    const Testing::TemporaryFolder folder;
    Application application({.DataFolder = folder.Path(), .PackageFolder = ProgramFolder() / "package"});
    const SceneObject& hud = Testing::MakeTemplate(R"(
        <rect><Canvas/><for i="1..100">
          <rect size="110 20"><Image sprite="Builtin/bar"/><Slider fill="fill" max="1000"/>
            <rect name="fill" anchor="stretch"><Image sprite="Builtin/bar_fill"/></rect>
            <rect name="number" pos="0 50" size="200 60"><Text font="Builtin/Font" outline="6"/></rect>
          </rect>
        </for></rect>)")
                                 ->Instantiate();

    DrawList list;
    const auto frame = [&] {
        for (Transform* bar : hud.GetTransform().Children())
        {
            const int health = Random::Range(1, 1000);
            // One random factor scales both the width and the height, so the bars lie along the
            // screen's diagonal and overlap. A factor of 0.5 puts a bar at half of each.
            bar->SetPosition({Screen::Size() * Random::Range(0.1f, 0.9f), 0});
            bar->Get<Slider>().SetValue(static_cast<float>(health));
            bar->Child<Text>("number").SetText(std::to_string(health));
        }
        application.Step(1.0f / 60);
        Application::Draw(list);
    };

    Bench::Report("hud_record_ms", Bench::Race(240, {frame}).front());
    // Race has no rival here and gives one median of 240 frames. The batches are those of the last
    // frame.
    Bench::Report("hud_batches", static_cast<double>(list.Batches().size()));
}
