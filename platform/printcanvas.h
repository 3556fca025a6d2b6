#pragma once
// The printer as the printouts see it: text at a position in a font size,
// rules, new pages. The windows hand a real printer in (platform/gui); the
// tests a recording canvas.
#include <QString>
#include <vector>

class TPrintCanvas {
public:
    virtual ~TPrintCanvas() = default;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual bool landscape() const = 0;
    virtual void setFontSize(int pointSize) = 0;
    virtual int textHeight(const QString& text) const = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual void line(int x1, int y1, int x2, int y2, int penWidth) = 0;
    virtual void newPage() = 0;
    // Abandons the job: nothing of it is printed.
    virtual void abort() = 0;
};

// Records what a printout draws.
class TRecordingCanvas : public TPrintCanvas {
public:
    enum class Op { Text, Line, NewPage, Abort };
    struct Item {
        Op op;
        int x = 0, y = 0, x2 = 0, y2 = 0;
        int size = 0;   // font size (text) or pen width (line)
        QString text;
    };
    TRecordingCanvas(int width, int height, bool landscape, int letterHeight = 10)
        : m_width(width), m_height(height), m_landscape(landscape), m_letterHeight(letterHeight) {}

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    bool landscape() const override { return m_landscape; }
    void setFontSize(int pointSize) override { m_size = pointSize; }
    int textHeight(const QString&) const override { return m_letterHeight; }
    void textOut(int x, int y, const QString& text) override { items.push_back({Op::Text, x, y, 0, 0, m_size, text}); }
    void line(int x1, int y1, int x2, int y2, int penWidth) override
    {
        items.push_back({Op::Line, x1, y1, x2, y2, penWidth, QString()});
    }
    void newPage() override { items.push_back({Op::NewPage, 0, 0, 0, 0, 0, QString()}); }
    void abort() override { items.push_back({Op::Abort, 0, 0, 0, 0, 0, QString()}); }

    int pages() const
    {
        int n = 1;
        for (const Item& i : items) n += i.op == Op::NewPage;
        return n;
    }
    std::vector<Item> items;

private:
    int m_width, m_height;
    bool m_landscape;
    int m_letterHeight;
    int m_size = 8;
};
