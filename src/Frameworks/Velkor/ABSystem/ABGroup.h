#pragma once

#include "Frameworks/Velkor/ABSystem/ABItem.h"
#include "Frameworks/Velkor/Pool/SimplePool.h"

namespace Velkor::ABSystem
{
/// The archives that one pending load waits for.
class ABGroup final : public SimpleRecycleItem<ABGroup>, public IUpdate
{
public:
    void AddItem(std::shared_ptr<ABItem> item);
    void Update() override;

    /// As of the last `Update`.
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _isDone; }

private:
    void OnRecycle(bool success) override;

    std::vector<std::shared_ptr<ABItem>> _items;
    float _progress = 0;
    bool _isDone = false;
};
}
