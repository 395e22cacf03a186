#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Transform.h"
#include "Game/Common.h"

namespace Game
{
/// The named parts of every battle unit's template.
class ClientBind final : public Component
{
public:
    Ref<Transform> Content;  ///< The body, with the animator and the skeleton.
    Ref<Transform> Head;

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("content", Content)("head", Head);
    }
};

/// Those of the hero and the pets.
class HeroBind final : public Component
{
public:
    Ref<Transform> Weapon;  ///< Carries the weapon's skeleton.
    Ref<Transform> Arm;
    Ref<Transform> Gun;  ///< The muzzle.

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("weapon", Weapon)("arm", Arm)("gun", Gun);
    }
};

class EnemyBind final : public Component
{
public:
    Ref<Transform> Gun;

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("gun", Gun);
    }
};

class RafeBind final : public Component
{
public:
    std::vector<Ref<Transform>> Slots;  ///< One for each pet on the raft.

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("slots", Slots);
    }
};
}
