#pragma once

#include "studio/kit/art/Art.h"

/// Foods that the picture set lacks, in its style. Like its pictures, each is centred and fits a square of 200.
namespace studio::things {

Art blackberry();
Art fig();
Art grapefruit();
Art guava();
Art papaya();
Art plum();
Art raspberry();

Art artichoke();
Art asparagus();
Art cabbage();
Art cauliflower();
Art celery();
Art lettuce();
Art okra();
Art radish();
Art rhubarb();
Art spinach();
Art turnip();

Art brownie();
Art bun();
Art cheesecake();
Art cherryPie();
Art gingerbreadMan();
Art iceCreamCone();
Art iceLolly();
Art jelly(Color color = palette::red);
Art jellyBean();
Art muffin();
Art plumPudding();
Art sausages();
Art tart();
Art truffle();

} // namespace studio::things
