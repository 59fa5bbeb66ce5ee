#pragma once

#include <string>

namespace pipkinvale {

/// Where the work on one page is kept: the coloring games write it, and the category screen shows it on a button.
struct PageThumbnail {
    /// Of the category, such as "ColoringPage". It also names the store.
    std::string prefix;
    /// The page's number.
    std::string page;

    /// Of the page's records in the store.
    std::string key() const { return prefix + "_" + page; }
    /// Of the picture, within the storage directory.
    std::string path() const { return prefix + "/" + page + ".jpg"; }
};

} // namespace pipkinvale
