#pragma once

#include <span>
#include <string_view>

// One part of a model: what the scene marks its drawing with, the stable id by which the
// command line names it, and the texts the info strip shows (source texts, translated in the
// table's context).
struct PartText {
    int mark;
    const char *id;           // lowercase ASCII, stable
    const char *name;
    const char *explanation;  // one to three sentences
};

// The parts of what a scene shows now.
struct PartTable {
    const char *context = "";  // the translation context of the texts
    std::span<const PartText> parts;

    const PartText *ByMark(int mark) const;
    const PartText *ById(std::string_view id) const;
};
