#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"

namespace Velkor::Behaviour
{
/// A behaviour of which the host makes one, with `Init`, to last for the whole run.
template <class T>
class Manager : public BaseBehaviour
{
public:
    using BaseBehaviour::BaseBehaviour;

    template <class... Rest>
    static T& Init(SceneObject& sceneObject, Rest&&... rest)
    {
        if (_instance)
            throw Error("{} has been initialised already", TypeName(typeid(T)));
        _instance = new T(sceneObject, std::forward<Rest>(rest)...);
        return *_instance;
    }

    [[nodiscard]] static T& Instance()
    {
        if (!_instance)
            throw Error("{} has not been initialised", TypeName(typeid(T)));
        return *_instance;
    }

private:
    static inline T* _instance = nullptr;  ///< Never freed: it would outlive the engine that its members need.
};
}
