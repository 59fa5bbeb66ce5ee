/*
 * Runs short visual effects as tweens and frame callbacks in the caller's scope. Toast and
 * CamFlash put a clip on the stage and keep its handle, which their last step cancels to take the
 * clip down.
 */
#include "shell/shared/Effects.h"

#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {

void ShakeTween::setUp(Scope& owner, const NodePtr& target, Action done)
{
    constexpr int swings = 6;
    constexpr double reach = 50;
    // The resting x is read once, and every offset is counted from it. Progress 0.25 gives 1.5
    // swings: index 1 is odd, so the node is to the left, by 50 times the eased 0.5. At progress 1
    // the fraction is 0, which puts the node back at rest.
    const auto swing = [target, rest = target->x()](double progress) {
        const int index = int(progress * swings);
        const double outwards = eased(Ease::QuadOut, progress * swings - index);
        target->setX(rest + (index % 2 == 0 ? reach : -reach) * outwards);
    };
    owner.tween(swings * 100ms, swing).ease(Ease::Linear).then(std::move(done));
}

void Toast::showToast(Scope& owner, const std::string& text, double x1, double x2, Duration delay)
{
    // The handle exists only once load() has returned, after the callback was made, so the two
    // share it through this box.
    const auto file = std::make_shared<Handle>();
    *file = AssetLoader::load(owner, "LearntoDraw_v3_Purchase/Toast.clip", [=, &owner](const ClipPtr& content) {
        const auto toast = content->child("toast");
        toast->textField("txt")->setText(text);
        // Scaled before it is placed, because the start above the top edge and the final y both
        // use the scaled height.
        Utilities::scalingHeight(toast, 0.1);
        Utilities::placing(toast, (x1 + x2) / 2, -toast->height());
        toast->setAlpha(0);
        toast->setIgnoresPointer(true);
        const Handle shown = owner.attach(toast, stage().handle());
        owner.tween(toast, 1s).delay(delay).y(0.75 * toast->height()).fadeTo(1).then([=, &owner] {
            owner.tween(toast, 6s).fadeTo(0).then([shown, file] {
                // Off the stage first, and only then is the file behind the clip unloaded.
                shown.cancel();
                file->cancel();
            });
        });
    });
}

void CamFlash::show(Scope& owner)
{
    constexpr int frames = 20;
    const auto flash = Clip::make();
    flash->add(Shape::filled(Path::rectangle(Global::screen()), Color::rgb(0xFFFFFF)));
    const Handle shown = owner.attach(flash, stage().handle());
    const auto fading = std::make_shared<Handle>();
    *fading = owner.everyFrame([flash, shown, fading, left = frames]() mutable {
        // Counts down before it draws: the first call sets 19/20 = 0.95, and the twentieth sets 0
        // and ends the callback through its own handle.
        flash->setAlpha(double(--left) / frames);
        if (left == 0) {
            shown.cancel();
            fading->cancel();
        }
    });
}

} // namespace pipkinvale
