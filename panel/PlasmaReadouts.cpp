/*
 * Turns the plasma options into lines of text, each in a shown and a spoken form, and writes the
 * page's explanation of subfields. PlasmaReadouts makes three lines for each colour channel and
 * then one for the present moment, with the subfield arithmetic taken from PlasmaSubfields.h and
 * the number format from UnitLine. Texts are translated anew on each call and nothing is kept
 * between calls, so the lines follow a change of language the next time they are made.
 */
#include "PlasmaReadouts.h"

#include "PlasmaSubfields.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The marking macros below repeat this name as a literal because lupdate reads the source text and
// does not evaluate constants. The two must stay equal, or the translations are not found.
constexpr const char *Context = "PlasmaMeasurePage";

QString Translated(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

// The value comes in as a fraction: 0.125 is written as 12.5 %.
constexpr Unit Percent{100, 1, QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1 %"), QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1 per cent")};
// The scale starts from microseconds here, not from seconds: 12340 becomes 12.34 ms.
constexpr Unit Milliseconds{1e-3, 2, QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1 ms"),
                            QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1 milliseconds")};

// Kept untranslated, in the order of the channel numbers 0, 1, 2; ChannelName translates an entry
// when it is asked for.
const char *const ChannelNames[] = {QT_TRANSLATE_NOOP("PlasmaMeasurePage", "Red"), QT_TRANSLATE_NOOP("PlasmaMeasurePage", "Green"),
                                    QT_TRANSLATE_NOOP("PlasmaMeasurePage", "Blue")};

// Highest bit first, as a number is written; spoken digit by digit.
Readout Binary(const QString &channel, int grey)
{
    // Padding to SubfieldCount digits gives each subfield its place even when its bit is 0: with
    // eight subfields, grey level 5 becomes 00000101.
    const QString bits = QStringLiteral("%1").arg(grey, SubfieldCount, 2, QLatin1Char('0'));
    QStringList digits;
    for (const QChar bit : bits)
        digits << QString(bit);
    return {Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1: grey level %2 = %3 in binary")).arg(channel).arg(grey).arg(bits),
            Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1: grey level %2, in binary %3")).arg(channel).arg(grey).arg(digits.join(QLatin1Char(' ')))};
}

// Lists the weights of the lit subfields, not their indices, and says "none" when the list is
// empty. The weights carry no unit, so the shown and spoken texts are the same.
Readout LitSubfieldsLine(const QString &channel, int grey)
{
    QStringList weights;
    for (const int subfield : LitSubfields(grey))
        weights << QString::number(SubfieldWeight(subfield));
    const QString text = Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "%1, lit subfields: %2"))
                             .arg(channel, weights.isEmpty() ? Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "none")) : weights.join(QStringLiteral(", ")));
    return {text, text};
}

Readout GlowLine(const QLocale &locale, const QString &channel, int grey)
{
    // UnitLine puts a colon after the quantity, so a share of 0.125 for red ends up as "Red glows
    // for: 12.5 % of the period".
    const Readout share = UnitLine(Context, locale, QT_TRANSLATE_NOOP("PlasmaMeasurePage", "glows for"), GlowShare(grey), Percent);
    const QString of = Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "of the period"));
    return {QStringLiteral("%1 %2 %3").arg(channel, share.shown, of), QStringLiteral("%1 %2 %3").arg(channel, share.spoken, of)};
}

Readout NowLine(const QLocale &locale, double timeUs)
{
    const PeriodMoment moment = MomentAt(timeUs);
    const Readout time = UnitLine(Context, locale, QT_TRANSLATE_NOOP("PlasmaMeasurePage", "Now"), TimeInPeriod(timeUs), Milliseconds);
    // Any phase other than Address is worded as sustain, so a further phase would need its own
    // text here.
    const QString where = (moment.phase == SubfieldPhase::Address ? Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "subfield of weight %1, addressing"))
                                                                  : Translated(QT_TRANSLATE_NOOP("PlasmaMeasurePage", "subfield of weight %1, sustain")))
                              .arg(SubfieldWeight(moment.subfield));
    return {QStringLiteral("%1, %2").arg(time.shown, where), QStringLiteral("%1, %2").arg(time.spoken, where)};
}

} // namespace

// The result has ten lines whatever the grey levels are, three for each of three channels plus the
// moment. Each line thus keeps its position from one refresh to the next.
std::vector<Readout> PlasmaReadouts(const PlasmaOptions &options, const QLocale &locale)
{
    std::vector<Readout> lines;
    for (int channel = 0; channel < 3; ++channel) {
        const QString name = ChannelName(channel);
        const int grey = options.greyLevels[channel];
        lines.push_back(Binary(name, grey));
        lines.push_back(LitSubfieldsLine(name, grey));
        lines.push_back(GlowLine(locale, name, grey));
    }
    lines.push_back(NowLine(locale, options.periodTimeUs));
    return lines;
}

QString SubfieldsText(const QLocale &locale)
{
    const auto number = [&locale](double value, int decimals) { return locale.toString(value, 'f', decimals); };
    // Each arg call fills the lowest placeholder number left, so the calls must stay in the order
    // %1 to %7. The 50 Hz and the list of weights up to 128 are fixed words; they have to be
    // edited by hand if the period or the subfields change.
    return QCoreApplication::translate(
               "PlasmaMeasurePage",
               "A plasma cell is either lit or dark. It makes a grey level by time: one picture period of "
               "%1 ms (50 Hz) is split into %2 subfields weighted 1, 2, 4 ... 128, and the cell is lit in "
               "those whose bits the grey level has. Each subfield first addresses the panel line by line "
               "(%3 ms here, the same for all), then sustains: pulses of %4 V at %5 kHz make every written "
               "cell discharge, %6 times per unit of weight, %7 discharges a period in all. The eye adds "
               "the light up. Real panels use 10 to 12 subfields and other weights, e.g. 1, 2, 4, 8, 16, "
               "32, 32, 32, 32, 32, 32, and order them so that a moving edge does not meet very different "
               "subfields on neighbouring cells, which the eye sees as false contours in moving pictures "
               "(dynamic false contours); some address two halves of the panel at once to save time.")
        .arg(number(PicturePeriodUs / 1000, 0))
        .arg(SubfieldCount)
        .arg(number(AddressPhaseUs / 1000, 3))
        .arg(number(SustainVoltage, 0))
        .arg(number(1000 / SustainCycleUs, 0))
        .arg(2 * SustainCyclesPerWeight)
        .arg(2 * SustainCyclesPerPeriod);
}

// The index is not checked, so channel must be 0, 1 or 2.
QString ChannelName(int channel)
{
    return Translated(ChannelNames[channel]);
}
