#pragma once
// The printer canvas: what a printout draws on. The GUI draws it with
// QPainter on a QPrinter (platform/gui/printjob.h); tests record it.
// Coordinates are printer units, font sizes points.
#include <QSizeF>
#include <QString>
#include <vector>

class TPrintCanvas {
public:
    virtual ~TPrintCanvas() = default;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual bool landscape() const = 0;
    // Printer units per inch.
    virtual int resolution() const = 0;
    // The sheet in millimetres, as it lies in the current orientation.
    virtual QSizeF paperSize() const = 0;
    // Height of text in the current font, from the top of its highest
    // letter to the bottom of its lowest descent.
    virtual int textHeight(const QString& text) const = 0;
    // Width of text in the current font.
    virtual int textWidth(const QString& text) const = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setBoldItalic(bool on) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Starts the next page; false when the printer refused it.
    virtual bool newPage() = 0;
};

// Keeps everything drawn on it, for tests and previews. Its page is a sheet
// of width x height units at `resolution` units per inch; text is 1.2 times
// its point size high, as a line of a common printer font is, and each
// letter half its point size wide.
class TRecordingCanvas : public TPrintCanvas {
public:
    struct Text {
        int page, x, y, size;
        bool boldItalic;
        QString text;
    };
    struct Line {
        int page, x1, y1, x2, y2, width;
    };

    TRecordingCanvas(int width, int height, bool landscape, int resolution = 600)
        : m_width(width), m_height(height), m_landscape(landscape), m_resolution(resolution) {}

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    bool landscape() const override { return m_landscape; }
    int resolution() const override { return m_resolution; }
    QSizeF paperSize() const override { return QSizeF(m_width, m_height) * (25.4 / m_resolution); }
    int textHeight(const QString&) const override { return m_size * m_resolution * 12 / 720; }
    int textWidth(const QString& text) const override { return int(text.size()) * m_size * m_resolution / 144; }
    void setFontSize(int points) override { m_size = points; }
    void setBoldItalic(bool on) override { m_boldItalic = on; }
    void setPenWidth(int width) override { m_pen = width; }
    void textOut(int x, int y, const QString& text) override { texts.push_back({page, x, y, m_size, m_boldItalic, text}); }
    void line(int x1, int y1, int x2, int y2) override { lines.push_back({page, x1, y1, x2, y2, m_pen}); }
    bool newPage() override
    {
        if (failNewPage) return false;
        ++page;
        return true;
    }

    // The first text drawn that equals s (or nullptr).
    const Text* find(const QString& s) const
    {
        for (const Text& t : texts)
            if (t.text == s) return &t;
        return nullptr;
    }

    std::vector<Text> texts;
    std::vector<Line> lines;
    int page = 0;
    bool failNewPage = false;

private:
    int m_width, m_height;
    bool m_landscape;
    int m_resolution;
    int m_size = 10;
    bool m_boldItalic = false;
    int m_pen = 1;
};
