#pragma once

#include "MeasuringSetup.h"
#include "SceneColours.h"

#include <QImage>
#include <QWidget>

class MeasurementModel;
class PlotView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// Recording points and seeing them: the model's values now, buttons to record a point (also
// Ctrl+R), take back the last, clear, export the table as CSV and copy it, save the plot as a
// picture; the points as a table and as a plot of y against the chosen x with the predicted and
// the fitted line.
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
    // The x axis chosen, an index into the setup's choices.
    int ChosenXAxis() const;
    // The plot as it shows now, at that size.
    QImage PlotPicture(QSize size) const;

public slots:
    void RecordPoint();
    void UndoLastPoint();
    // After asking, with No as the default.
    void ClearPoints();
    void ExportCsv();
    void CopyToClipboard();
    void SavePlotPicture();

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
    QPushButton *m_savePlot = nullptr;
};
