#include "songs/pianos/Keyboard.h"

namespace pipkinvale::pianos {
namespace {

constexpr int upFrame = 1;
constexpr int downFrame = 2;

} // namespace

ClipPtr keyOf(const ClipPtr& piano, int number)
{
    return piano->child("key" + std::to_string(number));
}

void armKeys(Scope& scope, const ClipPtr& piano, int count, const std::function<void(int)>& onPress)
{
    for (int number = 1; number <= count; ++number) {
        const ClipPtr key = keyOf(piano, number);
        key->gotoAndStop(upFrame);
        // Landing counts as coming over the key, so listening for the touch's beginning too would strike it twice.
        scope.on(key, Touch::FingerOver, [key, number, onPress] {
            key->gotoAndStop(downFrame);
            onPress(number);
        });
        scope.on(key, Touch::FingerOut, [key] { key->gotoAndStop(upFrame); });
    }
}

} // namespace pipkinvale::pianos
