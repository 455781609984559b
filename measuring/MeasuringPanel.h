#pragma once

#include "MeasurementTable.h"
#include "PlotData.h"
#include "SceneColours.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class MeasurementModel;
class PlotView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// A plotted quantity worked out from a recorded row: a column itself, or 1/U_A from U_A.
struct PlotQuantity {
    Quantity quantity;
    std::function<double(const MeasuredRow &row)> valueOf;
    ShownRange range;
};

// The column itself, with the range its axis shows at least.
PlotQuantity ColumnQuantity(const std::vector<Quantity> &columns, int column, ShownRange range);

// One choice of what goes along the x axis, and the y the physics predicts there for the
// model's values now (empty: no prediction).
struct XAxisChoice {
    PlotQuantity x;
    std::function<double(double x, const MeasuredRow &now)> predicted;
    bool fitThroughOrigin = true;
    std::optional<double> markedX;
    QString markedXLabel;
};

// What a model measures: the table's columns, the choices for x (the first is shown first) and y.
struct MeasuringSetup {
    std::vector<Quantity> columns;
    std::vector<XAxisChoice> xChoices;
    PlotQuantity y;
};

// Recording points and seeing them: the model's values now, buttons to record a point (also
// Ctrl+R), take back the last, clear, export the table as CSV and copy it; the points as a
// table and as a plot of y against the chosen x with the predicted and the fitted line.
class MeasuringPanel : public QWidget {
    Q_OBJECT
public:
    MeasuringPanel(MeasuringSetup setup, QWidget *parent);

    // The model's values now, a value per column: the plot's current point, recorded next.
    // None: nothing to record, for the reason shown (if any).
    void SetNow(MeasuredRow now, const QString &whyNoPoint = QString());
    void SetColourScheme(ColourScheme colours);

    // Plots against the x of that index of the setup's choices, as the user's pick would.
    void ChooseXAxis(int choice);

    const MeasurementTable &Table() const;
    // The plot as it shows now, at that size.
    QImage PlotPicture(QSize size) const;

public slots:
    void RecordPoint();
    void UndoLastPoint();
    void ClearPoints();
    void ExportCsv();
    void CopyToClipboard();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();
    void ListAxisChoices();
    void ShowPlot();

    MeasuringSetup m_setup;
    MeasuredRow m_now;
    MeasurementModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    PlotView *m_plot = nullptr;
    QLabel *m_axisCaption = nullptr;
    QLabel *m_whyNoPoint = nullptr;
    QComboBox *m_axisChoice = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_copy = nullptr;
};
