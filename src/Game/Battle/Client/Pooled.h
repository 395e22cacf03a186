#pragma once

#include "Frameworks/Velkor/Pool/SimplePool.h"
#include "Game/Common.h"

namespace Game
{
/// Makes `Self`, an entity with the rules of `Base`, come from its own pool and go back there when it is disposed.
template <class Self, class Base>
class Pooled : public Base
{
public:
    /// The arguments are those of `Self::Init`.
    [[nodiscard]] static std::shared_ptr<Self> Create(auto&&... args)
    {
        std::shared_ptr<Self> entity = SimplePool<Self>::Instance().Create();
        entity->Init(std::forward<decltype(args)>(args)...);
        return entity;
    }

protected:
    void OnDispose() override { SimplePool<Self>::Instance().Recycle(static_cast<Self&>(*this)); }
};
}
