// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "segdisplay/geometry/CellLayout.h"
#include "segdisplay/geometry/CharacterTable.h"
#include "segdisplay/geometry/GeometryProperties.h"
#include "segdisplay/geometry/Shape.h"

#include <optional>

namespace glintar {

// The shapes that draw `character` into `cell`: the seven segments a..g in that order, each
// Lit or Unlit as the character table says, in the shape of properties.ledType; for "+" the
// plus bar follows, Lit. The plus bar is never painted unlit. Nothing for a character outside the
// table: the caller must not treat the cell as used. Reads what segmentPolygons() reads.
// Hands `paint` each segment a character of `mask` paints, in order, with its colour: a..g Lit or
// Unlit, then the plus bar only when lit ("+"): it has no unlit form.
template <class Paint> void forEachCharacterSegment(SegmentMask mask, Paint&& paint)
{
    for (const Segment segment :
         {Segment::A, Segment::B, Segment::C, Segment::D, Segment::E, Segment::F, Segment::G})
        paint(segment, isLit(mask, segment) ? ColourRole::Lit : ColourRole::Unlit);
    if (isLit(mask, Segment::PlusBar))
        paint(Segment::PlusBar, ColourRole::Lit);
}

std::optional<Shapes> drawCharacter(const GeometryProperties& properties, const DigitCell& cell,
                                    char32_t character);

} // namespace glintar
