#pragma once

#include "SceneColours.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A step's words in the band below the model in a lesson's video.
struct StepWords {
    QString title;     // plain text
    QString markdown;  // shown through SetStepMarkdown: no file is ever opened
    QStringList more;  // plain paragraphs after the text, the first bold: a question and its answers
};

// The band's height in a frame of that size; the model's picture takes the rest above it.
int WordsBandHeight(QSize frame);

// The band of a frame of that size: the title bold over the text, laid out as the lesson bar
// lays them out, at sizes that grow with the frame's height. Text too long for the band is
// drawn smaller, down to the bar's smallest size, and then goes on over further bands, pages
// that each end after a whole line. Projector colours: dark words on white; normal: light
// words on black.
QImage DrawWordsBand(const StepWords &words, QSize frame, ColourScheme colours, int page = 0);
// How many pages DrawWordsBand needs for the words.
int WordsBandPages(const StepWords &words, QSize frame);
