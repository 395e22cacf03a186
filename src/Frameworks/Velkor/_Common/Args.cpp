/*
 * Builds the error for a failed argument read; a none value and a bad position both count as
 * "missing".
 */
#include "Frameworks/Velkor/_Common/Args.h"

namespace Velkor
{
void Args::ThrowMismatch(int index, const std::type_info& wanted) const
{
    throw Error("Argument {} of {} is {}, not {}", index, _receiver ? TypeName(*_receiver) : "the call",
                Has(index) ? _values[index].Kind() : "missing", TypeName(wanted));
}
}
