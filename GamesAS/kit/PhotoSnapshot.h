#pragma once

#include "GamesAS/kit/PhotoOptions.h"

namespace pipkinvale {

/// Puts a picture of the screen, without its controls, into the device's photo library: the permission, the capture,
/// the flash and the messages. The saved notice shows only for a picture that was saved.
///
///     m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(clip), .controls = [this] { return buttons(); }});
///     m_photo->armCamera(m_game, clip->child("saveBtn"));
class PhotoSnapshot {
public:
    /// Sizes, places and hides the parts. Closing `owner` abandons a photo under way, and takes its flash away.
    PhotoSnapshot(Scope& owner, PhotoOptions options);

    /// A tap on the button takes a photo. The button is never in it, and shows its frame 2 while it is held.
    void armCamera(Scope& scope, const ClipPtr& button);
    /// Does nothing while an earlier photo waits for its permission or its capture.
    void takePhoto();
    /// Abandons a photo under way, and takes every message away.
    void cancel();

private:
    void askOwnQuestion();
    void askSystem();
    void answered(bool granted);
    void hideControls();
    void capture();
    void stored(bool saved);
    void end(bool granted);

    void showNotice();
    void report(PhotoOptions::Trouble trouble);
    void showOverBlocker(const ClipPtr& popUp);

    PhotoOptions m_options;
    std::weak_ptr<Clip> m_camera;
    /// Active from the request to the end of the capture.
    Handle m_busy;
    Scope m_flow;
    Scope m_step{m_flow};
    /// Closing it brings the controls back.
    Scope m_posing{m_step};
    Scope m_popUp{m_flow};
    Scope m_flash{m_flow};
    Scope m_notice{m_flow};
};

} // namespace pipkinvale
