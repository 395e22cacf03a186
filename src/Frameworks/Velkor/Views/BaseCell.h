#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"

namespace Velkor::UI
{
/// A cell of a list or an items view. It is updated while it is shown, disposed whenever it is recycled, and then
/// serves another row; it lives as long as its view. A subclass inherits the constructor.
class BaseCell : public BaseBehaviour
{
public:
    using BaseBehaviour::BaseBehaviour;
};
}
