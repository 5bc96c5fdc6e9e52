/*
 * Stamps a text with the loop's turn, which changes when an outermost callback returns, so
 * ClearIfStale keeps texts of the current turn.
 */
#include "platform/base/StatusLine.h"

#include "platform/base/Loop.h"

namespace HALTools
{

StatusLineC& StatusLineC::Instance()
{
    static StatusLineC line;
    return line;
}

void StatusLineC::Show(StringC text)
{
    m_text = std::move(text);
    m_turn = LoopC::Instance().GetTurn();
}

void StatusLineC::ClearIfStale()
{
    if (m_turn != LoopC::Instance().GetTurn())
        m_text = {};
}

} // namespace HALTools
