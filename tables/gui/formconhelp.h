#pragma once
// The conjugation-pattern window: the six persons of the asked mood and
// tense as stem plus ending, irregular lines in bold. A stay-on-top tool
// window made when first shown and hidden rather than freed.
#include "guikit/mainservices.h"
#include "tables/core/pattern.h"

#include <QTimer>
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

class TFormConhelp : public QWidget, public TPatternView {
    Q_OBJECT
public:
    explicit TFormConhelp(QWidget* mainWindow);
    ~TFormConhelp() override;

    QWidget* patternWidget() override { return this; }
    void procShowPattern(int verbIndex, int mode, int tense, int person, bool masculine) override;
    void CBShowIrregClick();
    QLabel* line(int p) const { return m_lines[p]; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The registry this window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    std::array<QLabel*, PersonCount> m_lines{};
    std::array<QLabel*, PersonCount> m_persons{};
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label18 = nullptr;
    QCheckBox* CBShowIrreg = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTimer Timer1;
    bool m_loading = true;
    bool m_firstActivation = true;
    int m_verbIndex = -1, m_mode = 0, m_tense = 0, m_person = 0;
    bool m_masculine = true;
};
