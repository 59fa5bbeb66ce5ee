/*
 * Loads the tutorial clip, lays the cover, the video and the skip button over the lesson, and lets
 * either the video's last frame or a tap on skip lead to the same finish. What it puts up hangs on
 * the scope, so closing that ends it.
 */
#include "GamesAS/coloring/lesson/LessonTutorial.h"

#include "GamesAS/coloring/lesson/LessonData.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::coloring {
namespace {

constexpr double videoFrameRate = 30;
constexpr double lessonFrameRate = 60;

} // namespace

void showTutorial(Scope& scope, LessonTools& tools, const ClipPtr& overlay, Action then)
{
    const auto finish = [&scope, then] {
        scope.close();
        then();
    };
    AssetLoader::load(scope, lessonClip("Tutorial"), [&scope, &tools, overlay, finish](const ClipPtr& file) {
        const ClipPtr video = file->child("tutorial"), skip = file->child("skip");
        Utilities::fillScreen(tools.cover);
        Utilities::layOut(video, 0.5, Global::stageCenter());
        Utilities::scalingHeight(skip, 0.12);
        Utilities::placing(skip, video->x(), video->y() + video->height() / 2 + skip->height());
        for (const ClipPtr& clip : {tools.cover, video, skip})
            scope.attach(clip, overlay);

        stage().setFrameRate(videoFrameRate);
        // Tied to the scope and not to finish, so that the lesson's 60 frames return also when the
        // scope closes before the video ends.
        scope.onClose([] { stage().setFrameRate(lessonFrameRate); });
        scope.atFrame(video, video->totalFrames(), finish);
        scope.onTap(skip, [&tools, finish] {
            tools.click();
            finish();
        });
    });
}

} // namespace pipkinvale::coloring
