#pragma once
// The style of the main window's tool bars: the application's style, with
// the bars' background drawn more cheaply and with the very same pixels.
#include <QProxyStyle>
#include <QRgb>

#include <vector>

class TToolBarStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    bool fillRows(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    // A bar's background, row by row, for one look of a bar.
    struct Rows {
        int height = 0;
        int state = 0;
        int area = 0;
        int line = 0;
        qint64 palette = 0;
        int group = 0;
        bool framed = false;   // in a main window
        std::vector<QRgb> colors;   // empty: not one colour per row
    };
    mutable std::vector<Rows> m_rows;
};
