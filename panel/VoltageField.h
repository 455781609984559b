#pragma once

#include <QSpinBox>
#include <optional>

// A field that holds millivolts and reads and writes them as volts to the millivolt
// ("2.137 V", "2,137 V" in German), stepping by a tenth of a volt.
class VoltageField : public QSpinBox {
    Q_OBJECT
public:
    VoltageField(int minimum, int maximum, int millivolts, QWidget *parent = nullptr);

protected:
    QString textFromValue(int millivolts) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &position) const override;

private:
    // The typed text as millivolts, if it is a number at all.
    std::optional<int> Millivolts(QString text) const;
};
