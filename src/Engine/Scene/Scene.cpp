/*
 * Hangs a scene's objects under one object of its own and searches them level by level.
 */
#include "Engine/Scene/Scene.h"

namespace Engine
{
Scene::Scene(std::string name) : _topLevel(SceneObject::CreateDetached(std::move(name), false))
{
    _topLevel->_scene = this;
    // RefreshActive counts an object without a holder as inactive, so the top is marked by hand.
    _topLevel->_activeInHierarchy = true;
}

Scene::~Scene()
{
    _topLevel->Retire();
}

SceneObject* Scene::Find(std::string_view path) const
{
    std::vector<Transform*> queue{&TopLevel()};
    for (size_t i = 0; i < queue.size(); ++i)
    {
        if (const Transform* found = queue[i]->Find(path); found && !found->Owner().IsHidden)
            return &found->Owner();
        for (Transform* child : queue[i]->Children())
            if (!child->Owner().IsHidden)
                queue.push_back(child);
    }
    return nullptr;
}
}
