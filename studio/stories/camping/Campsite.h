#pragma once

#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Dinosaurs.h"

/// The stage on which the camping story's scenes are played.
namespace studio::stories::camping {

// Where everything is on the clearing, scene after scene.
inline constexpr Point tentPlace{-450, 270};
inline constexpr double tentScale = 0.72;
inline constexpr Point firePlace{130, 440};
inline constexpr double fireScale = 0.85;

inline constexpr Point plumsPlace{-210, 440};
inline constexpr Point mangosPlace{480, 440};
inline constexpr Point overPlum{-170, -40};

Role plumAt(Point feet = plumsPlace);
Role mangoAt(Point feet = mangosPlace);

Art pitchedTent();
/// The clearing with the tent on it.
Cartoon camp(Hour hour, int frames = 1);
/// The same, and a dinosaur leans out from behind the tent from frame `first` to `last`.
Cartoon watchedCamp(Hour hour, int frames, Dino dino, int first, int last);
void lightFire(Cartoon& scene);
/// The camp at night, with its fire lit.
Cartoon byTheFire(int frames = 1);

/// Things that float up from a place and fade, one after the other.
void floatUp(Cartoon& scene, const std::vector<Art>& things, Point from, int first, int interval);

} // namespace studio::stories::camping
