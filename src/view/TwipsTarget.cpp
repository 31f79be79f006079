#include "view/TwipsTarget.h"

void TwipsTarget::Print(const QString& text)
{
    drawText(m_currentX, m_currentY, text);
    m_currentY += TextHeight(text);
    m_currentX = 0;
}

void TwipsTarget::Cls()
{
    clear();
    m_currentX = 0;
    m_currentY = 0;
}
