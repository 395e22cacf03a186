/*
 * Throws for empty references, naming the pointer type, asterisk included.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Error.h"

namespace Engine
{
void ThrowEmptyRef(const std::type_info& pointerType)
{
    throw Error("Used a {} that is unset or destroyed", TypeName(pointerType));
}
}
