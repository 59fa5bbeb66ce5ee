#pragma once

#include "platform/render/Image.h"

#include <vector>

namespace platform {

/// A page of simple HTML, laid out and drawn. It fetches nothing and opens no file: its pictures are handed in.
class WebPage {
public:
    WebPage(const std::string& html, std::string url);
    ~WebPage();

    /// The full addresses of the pictures that it shows.
    std::vector<std::string> pictureUrls() const;
    void setPicture(const std::string& url, const Image& picture);

    /// Lays the page out to fill the width of a window, and draws it at least as high, `zoom` pixels to its one.
    Image draw(Size window, double zoom);

    // In the pixels of the last drawing

    /// The full address of the link there, or an empty text.
    std::string linkAt(Point point) const;
    std::optional<Point> linkPosition(std::string_view fragment) const;

private:
    class Document;

    std::unique_ptr<Document> m_document;
    double m_zoom = 1;
};

} // namespace platform
