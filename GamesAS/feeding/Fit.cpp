/*
 * Sizes a clip by the screen and then places it; sizing calls chain, and hanging and standing
 * measure the clip as it then is, so sizing comes first.
 */
#include "GamesAS/feeding/Fit.h"

#include "shell/shared/Utilities.h"

namespace pipkinvale::feeding {

const Fit& Fit::height(double fraction) const
{
    Utilities::scalingHeight(m_clip, fraction);
    return *this;
}

const Fit& Fit::width(double fraction) const
{
    Utilities::scalingwidth(m_clip, fraction);
    return *this;
}

const Fit& Fit::widthOrHeight(double onWideScreen, double otherwise) const
{
    return Global::isWideScreen() ? width(onWideScreen) : height(otherwise);
}

const Fit& Fit::stretched() const
{
    m_clip->setWidth(Global::width());
    m_clip->setHeight(Global::height());
    return *this;
}

void Fit::at(double x, double y) const
{
    m_clip->setPosition(Global::at(x, y));
}

void Fit::hanging(double divisor) const
{
    // A clip 1000 wide on a screen 800 wide starts at -100 with divisor 2, and at -98.75 with
    // 2.005.
    m_clip->setPosition({Global::width() / 2 - m_clip->width() / divisor, 0});
}

void Fit::standing(double sunk) const
{
    m_clip->setPosition({Global::width() / 2, Global::height() - m_clip->height() / 2 + sunk});
}

} // namespace pipkinvale::feeding
