#pragma once

#include <map>
#include <string>
#include <vector>

namespace pipkinvale::tracing {

/// What differs between the sets of dot pictures. A picture's key is its number as text, from "0".
struct DotSet {
    /// As a fraction of the screen's.
    double pictureHeight = 0.8;
    /// In the order of the keys.
    std::vector<std::string> firstSounds;
    /// By key.
    std::map<std::string, std::string> secondSounds;
    /// The frame of the background that a picture needs. Without it, chance decides.
    int (*backgroundOf)(const std::string& key) = nullptr;

    /// The path of the sound that a label of the picture's finishing animation cues; empty for none.
    std::string soundAt(const std::string& label, const std::string& key) const;
};

/// An unknown name gives a set of large pictures without sounds of their own.
DotSet dotSet(const std::string& name);

} // namespace pipkinvale::tracing
