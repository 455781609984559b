/*
 * Looks parts up by scanning the table in order: the first match wins, no match gives null.
 */
#include "PartTable.h"

const PartText *PartTable::ByMark(int mark) const
{
    for (const PartText &part : parts)
        if (part.mark == mark)
            return &part;
    return nullptr;
}

const PartText *PartTable::ById(std::string_view id) const
{
    for (const PartText &part : parts)
        if (id == part.id)
            return &part;
    return nullptr;
}
