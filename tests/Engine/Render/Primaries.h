/*
 * Gives tests the three pure primary colours as shared compile-time constants.
 */
#pragma once

#include "Engine/Core/Color.h"

inline constexpr Engine::Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
