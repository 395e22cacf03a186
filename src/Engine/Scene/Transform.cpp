/*
 * Keeps the tree of transforms and works out world placement from local values. A change marks a
 * transform and all below it stale, and UpdateWorld later combines the local values with the
 * holder's world matrix. `_children` holds plain pointers, yet the holder owns the objects behind
 * them: Adopt takes ownership, Detach gives it back, and the destructor deletes what is left.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Core/Error.h"

namespace Engine
{
Transform::~Transform()
{
    for (const Transform* child : _children)
        delete &child->Owner();
}

Transform* Transform::Parent() const
{
    return _holder && !_holder->Owner()._scene ? _holder : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement)
{
    if (!_holder || (parent && parent->IsWithin(*this)))
        throw Error("{} cannot be moved there", Owner().Path());

    // Without a parent the object goes to the top of the tree it is in, so it stays in its scene.
    Transform* holder = parent ? parent : _holder;
    while (!parent && holder->_holder)
        holder = holder->_holder;

    const Affine world = LocalToWorld();
    const Vector3 position = Position();
    MoveTo(*holder);
    if (keepWorldPlacement)
    {
        // The angle is taken from the Y axis, because a mirror is expressed as a negative x scale.
        // Under an unturned holder with an x scale of -2, an unturned object of scale 1 gets X
        // (-0.5, 0), Y (0, 1) and a negative determinant, hence no turn and an x scale of -0.5.
        const Affine local = holder->LocalToWorld().Inverse() * world;
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        SetLocalRotation(std::atan2(-local.Y.x, local.Y.y) * RAD_TO_DEG);
        SetLocalScale({glm::length(local.X) * mirror, glm::length(local.Y), _scale.z});
        SetPosition(position);
    }
    Owner().RefreshActive();
}

Transform& Transform::ChildAt(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error("{} has no child number {}", Owner().Path(), index);
    return *_children[index];
}

Transform* Transform::ChildNamed(std::string_view name) const
{
    const auto found = std::ranges::find(_children, name, &Transform::Name);
    return found == _children.end() ? nullptr : *found;
}

bool Transform::IsWithin(const Transform& ancestor) const
{
    return this == &ancestor || (_holder && _holder->IsWithin(ancestor));
}

int Transform::SiblingIndex() const
{
    return _holder ? static_cast<int>(std::ranges::find(_holder->_children, this) - _holder->_children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    if (!_holder)
        return;
    std::vector<Transform*>& siblings = _holder->_children;
    // Removed before the clamp, so the highest index is the place after the last sibling: moving A
    // to 5 in A, B, C leaves two, clamps to 2 and gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, _holder->ChildCount()), this);
}

void Transform::SetLocalPosition(const Vector3& position)
{
    if (std::exchange(_position, position) != position)
        MarkStale();
}

void Transform::SetLocalRotation(float degrees)
{
    _rotation = WrapDegrees(degrees);
    MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale)
{
    if (std::exchange(_scale, scale) != scale)
        MarkStale();
}

Vector3 Transform::Position() const
{
    // Comes first, since bringing the matrix up to date also refreshes `_depth`.
    const Vector2 origin = LocalToWorld().Origin;
    return {origin, _depth};
}

float Transform::Rotation() const
{
    if (!_holder)
        return _rotation;
    // Under a mirrored holder a local turn runs the other way: a holder at 30 and a local 20 make
    // 10. SetRotation undoes this: 10 - 30 = -20, negated to 20.
    const bool mirrored = _holder->LocalToWorld().Determinant() < 0;
    return WrapDegrees(_holder->Rotation() + (mirrored ? -_rotation : _rotation));
}

void Transform::SetPosition(const Vector3& position)
{
    SetLocalPosition(_holder ? _holder->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(float degrees)
{
    const float turn = degrees - (_holder ? _holder->Rotation() : 0);
    SetLocalRotation(_holder && _holder->LocalToWorld().Determinant() < 0 ? -turn : turn);
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    const Vector2 point = LocalToWorld().Point(local);
    return {point, _depth + local.z};
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    const Vector2 point = LocalToWorld().Inverse().Point(world);
    return {point, world.z - _depth};
}

void Transform::CopyPlacement(const Transform& source)
{
    _position = source._position;
    _rotation = source._rotation;
    _scale = source._scale;
}

void Transform::Adopt(std::unique_ptr<SceneObject> child)
{
    Transform& transform = child->GetTransform();
    _children.push_back(&transform);
    child.release();
    transform._holder = this;
    transform.MarkStale();
    transform.FitToParent();
}

std::unique_ptr<SceneObject> Transform::Detach()
{
    std::erase(std::exchange(_holder, nullptr)->_children, this);
    return std::unique_ptr<SceneObject>(&Owner());
}

void Transform::MoveTo(Transform& holder)
{
    holder.Adopt(Detach());
}

void Transform::MarkStale()
{
    // A stale transform has only stale ones below it, because a child's update brings its holder
    // up to date first. The walk can therefore stop here.
    if (std::exchange(_stale, true))
        return;
    for (Transform* child : _children)
        child->MarkStale();
}

void Transform::UpdateWorld() const
{
    _world = Affine::Place(_position, _rotation, _scale);
    _depth = _position.z;
    if (_holder)
    {
        _world = _holder->LocalToWorld() * _world;
        _depth += _holder->_depth;
    }
    _stale = false;
}
}
