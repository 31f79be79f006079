/*
 * Text and line drawing that moves the shared text position. Print and PrintOn draw through
 * drawText, then advance CurrentY or CurrentX by the implementation's text metrics. Cls and
 * NewPage reset the position, and DrawLine moves it.
 */
#include "view/TwipsTarget.h"

void TwipsTarget::Print(const QString& text)
{
    drawText(m_currentX, m_currentY, text);
    m_currentY += TextHeight(text);
    m_currentX = 0;
}

void TwipsTarget::PrintOn(const QString& text)
{
    drawText(m_currentX, m_currentY, text);
    m_currentX += TextWidth(text);
}

void TwipsTarget::Cls()
{
    clear();
    m_currentX = 0;
    m_currentY = 0;
}

void TwipsTarget::DrawLine(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2);
    m_currentX = x2;
    m_currentY = y2;
}

void TwipsTarget::NewPage()
{
    // On other targets the text position is left where it is.
    if (!IsPrinter())
        return;
    newPage();
    m_currentX = 0;
    m_currentY = 0;
}
