#pragma once
// The main window's status bar: eight panels of fixed widths, each with its
// own hint; the verb-set panel offers the verb-set popup.
#include <QStatusBar>
#include <QStringList>
#include <array>
#include <functional>

class QMenu;

// The longest texts a status panel shows: every head joined to every tail by
// one space; without tails the heads are the texts themselves.
struct TPanelTexts {
    QStringList heads;
    QStringList tails;
    QStringList joined() const;
};

class QPainter;
class QPalette;

// A panel's sunken frame of one pixel, as qDrawShadeRect draws it (dark
// above and left, light below and right), in solid strips.
void drawSunkenFrame(QPainter* painter, const QRect& rect, const QPalette& palette);

// How long a hint of the main window stays up, in milliseconds.
constexpr int HintShowTime = 60000;

class TStatusPanels : public QStatusBar {
    Q_OBJECT
public:
    TStatusPanels(const std::array<int, 8>& widths, std::array<QString, 8>* hints, QWidget* parent = nullptr);

    QString panelText(int panel) const { return m_texts.value(panel); }
    void setPanelText(int panel, const QString& text);
    int panelCount() const { return int(m_widths.size()); }
    int panelWidth(int panel) const { return panel >= 0 && panel < panelCount() ? m_widths[panel] : 0; }
    // Whether a text shows whole in a panel (the rest is cut off with "...").
    bool textFits(int panel, const QString& text) const;
    // Each panel at least as wide as the longest text it shows.
    void fitWidthsTo(const std::array<TPanelTexts, 8>& longestTexts);
    // The panel under x: the first whose running right edge lies right of x;
    // the number of panels right of all of them.
    int panelAt(int x) const;
    // The popup offered over the verb-set panel (2).
    void setVerbsetPopup(QMenu* popup) { m_popup = popup; }
    // Shows the popup at a position inside the bar; returns the chosen action.
    std::function<void(QMenu*, const QPoint& globalPos)> popupRunner;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<int, 8> m_widths;
    std::array<QString, 8>* m_hints;
    QStringList m_texts;
    QMenu* m_popup = nullptr;
};
