/*
 * Enters the UI component classes in the ComponentRegistry, each under a text name spelt like its
 * class.
 */
#include "Engine/UI/UiComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CutOut.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LinearLayout.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiEffect.h"
#include "Engine/UI/UiParticles.h"

namespace Engine
{
void RegisterUiComponents()
{
    // The class is a template argument and the name a separate string, so renaming a class does
    // not change its registered name. The entries stand in alphabetical order.
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<CutOut>("CutOut");
    ComponentRegistry::Register<CutOutFilter>("CutOutFilter");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    // Registered in its own right, besides classes such as Text and UiParticles that derive from
    // it.
    ComponentRegistry::Register<Graphic>("Graphic");
    ComponentRegistry::Register<GridLayout>("GridLayout");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<LinearLayout>("LinearLayout");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<Raycaster>("Raycaster");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Text>("Text");
    // Toggle derives from Button but has its own entry, since its mark and state are fields that
    // Button does not describe.
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<UiEffect>("UiEffect");
    ComponentRegistry::Register<UiParticles>("UiParticles");
}
}
