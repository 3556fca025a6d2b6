#pragma once
// The bar chart of the card-box dialog: one bar per box with its count
// written above it, the box ranges beneath, and a whole-number axis on the
// left. The owner supplies the texts, the counts and the axis.
#include <QList>
#include <QStringList>
#include <QWidget>

class TBoxChart : public QWidget {
    Q_OBJECT
public:
    explicit TBoxChart(QWidget* parent = nullptr);

    // The axis runs from 0 to axisTop with a labelled tick every axisStep.
    void setChart(const QString& title, const QStringList& categories, const QList<int>& values, int axisTop,
                  int axisStep);

    QString title() const { return m_title; }
    QStringList categories() const { return m_categories; }
    QList<int> values() const { return m_values; }
    int axisTop() const { return m_axisTop; }
    int axisStep() const { return m_axisStep; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QStringList m_categories;
    QList<int> m_values;
    int m_axisTop = 1;
    int m_axisStep = 1;
};
