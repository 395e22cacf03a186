/*
 * Looks up the key through the shared provider, with no format arguments, and writes the result
 * into the label on the same object.
 */
#include "Components/LocalizationText.h"

#include "Components/ITextProvide.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"

namespace Velkor
{
void LocalizationText::Describe(Fields& fields)
{
    LocalizationComponent::Describe(fields);
    fields("key", Key);
}

void LocalizationText::Refresh()
{
    Text* label = TryGet<Text>();
    if (TextProvide && label && !Key.empty())
        label->SetText(TextProvide->GetText(Key, {}));
}
}
