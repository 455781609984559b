#pragma once

#include "Recording.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// A control a recording can step through, over its whole range.
struct AnimationOffer {
    ControlAnimation animation;
    QString caption;  // as the panel shows the control
};

// The controls of a model a recording may step, and the one the user moved last, if any.
struct AnimationOffers {
    std::vector<AnimationOffer> controls;
    std::optional<std::size_t> lastMoved;
};

// Asks where a recording goes (the format by the name's extension), how long it runs, whether the
// model turns and which control, if any, steps through its values: the one moved last unless the
// user chooses another.
class RecordVideoDialog : public QDialog {
    Q_OBJECT
public:
    RecordVideoDialog(QWidget *parent, const QString &proposedFile, const AnimationOffers &offers);

    QString FileName() const;
    double Seconds() const;
    bool Turn() const;
    std::optional<ControlAnimation> Animation() const;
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
    QComboBox *m_control;
    std::vector<AnimationOffer> m_offers;
    QString m_confirmed;  // the name the file dialog chose, which it asked about already
    bool m_replace = false;
};
