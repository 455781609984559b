#pragma once

// What a lesson file may hold; larger files are refused before they are parsed.
constexpr int LessonFormatVersion = 2;      // the newest version this program reads and writes
constexpr int MostLessonBytes = 1024 * 1024;
constexpr int MostLessonSteps = 500;
constexpr int MostSecondsPerMove = 60;      // a camera move longer than a minute is a mistake
// Per language. Far above any real lesson's, and low enough that laying a text out (which costs
// time growing with the square of an unbroken word's length) stays quick.
constexpr int MostTitleCharacters = 200;
constexpr int MostTextCharacters = 20000;
constexpr int MostQuestionCharacters = 1000;  // a question's text, an answer's feedback
constexpr int MostAnswerCharacters = 300;     // an answer is a button
// Qt's Markdown reader lays a paragraph out again for every emphasis, code span or link in it,
// so its time grows with the square of their number (5,000 in one paragraph: 2.7 s).
constexpr int MostMarksPerParagraph = 1000;
constexpr int FewestAnswers = 2;
constexpr int MostAnswers = 4;
constexpr int MostUnitCharacters = 20;        // a unit is written beside a number field
