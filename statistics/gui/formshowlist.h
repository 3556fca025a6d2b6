#pragma once
// The card-box verb list: the verbs of one language's statistics section,
// sorted into the five boxes by the current limits, each with its counter.
// Opened from the card-box dialog, not modal. It keeps its own copy of the
// entries, so it stays valid when the dialog has gone.
#include "statistics/store/statsection.h"
#include "guikit/mainservices.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

constexpr int HelpContextCardBoxList = 2001;

// The five boxes side by side, verb and counter, over the entries of one
// section: the cells are the section's own texts, found by index.
class TShowListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void fill(const TStatSection& section, const std::array<int, 6>& limits);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The widest cell and heading texts in pixels by these metrics.
    int widestCell(const QFontMetrics& fm) const;
    int widestHeading(const QFontMetrics& fm) const;

private:
    const QString* text(int row, int column) const;

    TStatSection m_section;
    std::array<std::vector<int>, 6> m_boxes;
    QStringList m_headers;
};

class TFormShowList : public QWidget {
    Q_OBJECT
public:
    explicit TFormShowList(QWidget* parent = nullptr);
    ~TFormShowList() override;

    // The entries to show under the language's name as shown; the grid is
    // rebuilt when they or the limits differ from what it shows.
    void setEntries(const QString& languageName, const TStatSection& section);
    // Rebuilds the grid from the entries and the current limits, when the
    // limits changed since it was built.
    void FormActivate();
    void Button1Click();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The registry this window entered (its slot is marked there).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    void rebuild();
    void layoutColumns();
    void fitWidthToEntries();

    QString m_language;
    TStatSection m_section;
    std::array<int, 6> m_builtLimits{};
    bool m_built = false;
    TShowListModel* m_model = nullptr;
    QLabel* Label2 = nullptr;
    QTableView* StringGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
