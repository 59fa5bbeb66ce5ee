#pragma once

#include "platform/render/Image.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The clips of a photo flow, each a child of something that lies at the screen's origin. Any may be null.
struct PhotoParts {
    /// With the buttons "yes" and "no".
    ClipPtr question;
    /// Keeps touches from the game behind the question and the error message.
    ClipPtr blocker;
    ClipPtr saved;
    /// Fills the screen behind the saved message while that shows.
    ClipPtr savedBackdrop;
    /// Closed by its "okbtn" or "close", or by a tap on it when it has neither.
    ClipPtr error;

    /// Those of "requestPopUp", "noTapArea", "savepop" or "savePop", "savepopbg", and "errormsg" or "errorMsg"
    /// that the clip has.
    static PhotoParts of(const ClipPtr& clip);
};

/// How the child learns that the photo is in the library. Lengths are fractions of the screen's height.
struct SavedNotice {
    enum class Style {
        /// Down from above the screen, and back.
        Slide,
        /// Appears, rests and fades.
        Fade,
        /// "Saved to Photos"; needs no clip.
        Toast,
        None,
    };

    enum class When {
        /// Once the library has the picture.
        Saved,
        /// As the picture is handed over. It goes again should the library fail to take it.
        Captured,
    };

    Style style = Style::Slide;
    When when = When::Saved;
    double height = 0.32;
    /// Where it comes to rest.
    double y = 0.5;
    Duration arriving = 3s;
    Duration resting = 0s;
    Duration leaving = 3s;
    Ease ease = Ease::QuintInOut;
};

/// What differs between the games that take photos.
struct PhotoOptions {
    enum class Click { AtStart, AtCapture };
    enum class Flash { AtCapture, AlsoWhenRefused, Never };
    enum class Banner { LeftAlone, Hidden, HiddenUntilSaved };
    enum class Trouble { Silent, Message, Alert };

    PhotoParts parts;
    /// Asks the game's own question until the system has answered once, remembers that answer, and tells the shell
    /// while the system's dialog may be up.
    bool asksFirst = false;

    /// Hidden for the picture, and afterwards as they were before. So is the back button. Nulls are skipped.
    std::function<std::vector<NodePtr>()> controls;
    /// Arranges anything else for the picture, such as a watermark. What it gives the scope ends with the capture.
    std::function<void(Scope& capture)> pose;
    /// From the hiding of the controls to the pose and the capture.
    Duration wait = 0s;
    /// From the left edge, in pixels. By default the whole screen.
    std::optional<double> width;
    Color background = Color::rgb(0xFFFFFF);
    /// Hands a JPEG to the device's file save as well, under `fileName`.
    bool savesFileToo = false;
    /// Empty: the day, the month counted from 0, the year and the milliseconds since 1970, one after the other.
    std::string fileName;

    std::string clickSound = "CommonSounds/other sounds/CameraClick1.mp3";
    Click click = Click::AtStart;
    Flash flash = Flash::AtCapture;
    /// The top banner.
    Banner banner = Banner::LeftAlone;
    SavedNotice notice;

    Trouble whenRefused = Trouble::Message;
    /// When the library could not take the picture.
    Trouble whenFailed = Trouble::Silent;
    /// The error message's height and place, as fractions of the screen's height.
    double errorHeight = 0.72;
    double errorY = 0.5;
    /// Played as the error message is closed.
    std::string okSound;

    // Each may be empty.
    /// Before the system is asked.
    Action onStart;
    /// Once the controls are back, before the flash.
    std::function<void(const Image& picture)> onCapture;
    /// After either answer has been dealt with.
    std::function<void(bool granted)> onEnd;
};

} // namespace pipkinvale
