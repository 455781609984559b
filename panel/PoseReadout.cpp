/*
 * Writes a view pose as labelled lines of text. PoseReadoutText puts the heading first and passes
 * each value through FormatGeneral, which builds the number from its decimal digits and exponent
 * so that the caller's separator is used whatever the C locale is.
 */
#include "PoseReadout.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

QString FormatGeneral(double value, QChar decimalSeparator)
{
    // NaN and infinity are answered first because their printed form has no exponent part for the
    // parsing below to find.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Negative zero compares equal to 0 too, so it gets no minus sign.
    if (value == 0)
        return QStringLiteral("0");

    // Fifteen significant digits and the decimal exponent of the rounded value.
    char buffer[40];
    // The exponent is read after rounding, so a carry is already in it: 999999999999999.875 prints
    // as 1.00000000000000e+15 and comes out as 1E15.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const size_t e = text.find('e');
    // Skips the separator at index 1: 1234.5 leaves the digits 12345, once trailing zeros are cut,
    // and exponent 3.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString result = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -5) {
        result += QChar(digits[0]);
        if (digits.size() > 1)
            result += decimalSeparator + QString::fromStdString(digits.substr(1));
        return result + QStringLiteral("E") + QString::number(exponent);
    }
    if (exponent < 0) {
        // An exponent of -3 puts two zeros after the separator, so digits 123 give 0.00123.
        return result + QStringLiteral("0") + decimalSeparator +
               QString(-exponent - 1, QChar('0')) + QString::fromStdString(digits);
    }
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // Zeros cut off above are put back when they belong to the integer part: 1200 has digits 12
    // and exponent 3, so two zeros are added.
    if (digits.size() <= integerDigits)
        return result + QString::fromStdString(digits) + QString(static_cast<int>(integerDigits - digits.size()), QChar('0'));
    return result + QString::fromStdString(digits.substr(0, integerDigits)) + decimalSeparator +
           QString::fromStdString(digits.substr(integerDigits));
}

QString PoseReadoutHeading()
{
    return QCoreApplication::translate("PoseReadout", "Positions and Orientation:");
}

QString PoseReadoutText(const ViewPose &pose, QChar decimalSeparator)
{
    const QString separator = QStringLiteral("\n\r");
    // The label brings its own colon and trailing space, so a translation has to keep them.
    // Widening the float shows its stored value: 0.1f reads 0.100000001490116.
    const auto line = [&](const char *label, float value) {
        return separator + QCoreApplication::translate("PoseReadout", label) +
               FormatGeneral(static_cast<double>(value), decimalSeparator);
    };
    return PoseReadoutHeading() + line(QT_TRANSLATE_NOOP("PoseReadout", "Rotation X: "), pose.RotationX) +
           line(QT_TRANSLATE_NOOP("PoseReadout", "Rotation Y: "), pose.RotationY) +
           line(QT_TRANSLATE_NOOP("PoseReadout", "Rotation Z: "), pose.RotationZ) +
           line(QT_TRANSLATE_NOOP("PoseReadout", "Translation X: "), pose.TranslationX) +
           line(QT_TRANSLATE_NOOP("PoseReadout", "Translation Y: "), pose.TranslationY) +
           line(QT_TRANSLATE_NOOP("PoseReadout", "Translation Z: "), pose.TranslationZ) +
           line(QT_TRANSLATE_NOOP("PoseReadout", "Scalation: "), pose.Scale);
}
