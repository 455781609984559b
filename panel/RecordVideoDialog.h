#pragma once

#include "Recording.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

// The control a recording can step through: the one the user moved last, over its whole range.
struct AnimationOffer {
    ControlAnimation animation;
    QString caption;  // as the panel shows the control
};

// Asks where a recording goes (the format by the name's extension), how long it runs, whether the
// model turns and whether the last moved control steps through its values.
class RecordVideoDialog : public QDialog {
    Q_OBJECT
public:
    RecordVideoDialog(QWidget *parent, const QString &proposedFile, std::optional<AnimationOffer> offer);

    QString FileName() const;
    double Seconds() const;
    bool Turn() const;
    bool Animate() const;
    // Whether the file was there when the user agreed to record: only then may the video replace
    // what is at its name.
    bool ReplacesFile() const { return m_replace; }

    void accept() override;

private:
    void Browse();

    QLineEdit *m_file;
    QDoubleSpinBox *m_seconds;
    QCheckBox *m_turn;
    QCheckBox *m_animate;
    QString m_confirmed;  // the name the file dialog chose, which it asked about already
    bool m_replace = false;
};
