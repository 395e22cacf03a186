#pragma once

#include "Engine/Scene/Scene.h"

namespace Engine
{
class Template;

/// The open scenes. There is always an active one, which receives new objects.
class SceneManager
{
public:
    /// Opens a scene, named after the template, with a copy of each of the template root's children. Unless
    /// `additive`, it becomes the active scene and the others are closed at the end of the frame.
    static Scene& Open(const Template& layout, bool additive);

    /// At the end of the frame. The last scene cannot be closed.
    static void Close(Scene& scene);

    [[nodiscard]] static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);

    [[nodiscard]] static std::vector<Scene*> OpenScenes();
    [[nodiscard]] static Scene* FindScene(std::string_view name);

    /// `Scene::Find` in the active scene, then in the others, then among the kept objects.
    [[nodiscard]] static SceneObject* FindObject(std::string_view path);

    /// Moves the object out of its scene, so that it outlives it.
    static void KeepAcrossScenes(SceneObject& object);

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    /// A transform stands for its whole object.
    static void DestroyLater(Component& component);
    static void DestroyNow(Component& component);
    static void EndFrame();
    static void DestroyEverything();
};
}
