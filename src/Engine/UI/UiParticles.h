#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine
{
/// A particle emitter among the graphics of a canvas. It starts afresh whenever it is enabled.
class UiParticles final : public Graphic
{
};
}
