#pragma once

#include "platform/data/Xml.h"

namespace pipkinvale::coloring {

/// What the lesson file says about one drawing. Parts count from 1.
class LessonEntry {
public:
    /// The first `character` of that name. A drawing without one has no voices and no music.
    static LessonEntry find(const platform::XmlElement& lessons, const std::string& name);

    /// The height of the whole drawing while the part is drawn, in screen heights. 1 where the file gives none.
    double zoom(int part) const;
    /// Names of the lesson's sounds; empty for none.
    std::string prompt(int part) const;
    std::string praise(int part) const;
    bool hasMusic() const { return m_hasMusic; }

private:
    std::vector<std::string> m_parts_scale;
    std::vector<std::string> m_parts_start_voiceover;
    std::vector<std::string> m_parts_end_voiceover;
    bool m_hasMusic = false;
};

std::string lessonClip(const std::string& name);
std::string lessonSound(const std::string& name);

} // namespace pipkinvale::coloring
