#pragma once

#include "Engine/Scene/Transform.h"
#include "Game/Common.h"

namespace Game
{
class BattleClientUIView;

/// One animated pet on a screen. Its figure may arrive frames later; one that is no longer wanted by then never shows.
class PetAvatar : public Referable
{
public:
    /// Replaces the figure, unless it is of that type already.
    void Show(int petType, Transform& anchor);
    void Clear();

private:
    BattleClientUIView* _view = nullptr;
    int _petType = 0;
};
}
