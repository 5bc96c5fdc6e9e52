#include "platform/gui/FunctionKeys.h"

#include "platform/base/Loop.h"

namespace GUI
{
namespace
{

std::size_t indexOf(Key key)
{
    return static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::F1);
}

} // namespace

void FunctionKeyEventI::SetFunctionKey(Key key, FunctionKeyC descriptor)
{
    m_bar.at(indexOf(key)) = std::move(descriptor);
    m_hasSetKeys = true;
}

void FunctionKeyEventI::UpdateFunctionKeyBar()
{
    HALTools::LoopC::Instance().Redraw();
}

StringC FunctionKeyEventI::GetFunctionKeyCaption(Key key) const
{
    const FunctionKeyC& descriptor = m_bar.at(indexOf(key));
    return descriptor.active ? descriptor.text : StringC();
}

void FunctionKeyEventI::DeliverFunctionKey(Key key)
{
    using Self = FunctionKeyEventI;
    static constexpr std::array kHandlers{&Self::OnF1, &Self::OnF2,  &Self::OnF3,  &Self::OnF4,
                                          &Self::OnF5, &Self::OnF6,  &Self::OnF7,  &Self::OnF8,
                                          &Self::OnF9, &Self::OnF10, &Self::OnF11, &Self::OnF12};
    if (m_bar.at(indexOf(key)).active)
        (this->*kHandlers[indexOf(key)])();
}

} // namespace GUI
