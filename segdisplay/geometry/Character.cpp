// SPDX-License-Identifier: LGPL-3.0-or-later
#include "segdisplay/geometry/Character.h"

#include "segdisplay/geometry/CharacterTable.h"
#include "segdisplay/geometry/Segments.h"

namespace glintar {

std::optional<Shapes> drawCharacter(const GeometryProperties& properties, const DigitCell& cell,
                                    char32_t character)
{
    const std::optional<SegmentMask> mask = litSegments(character);
    if (!mask)
        return std::nullopt;

    const SegmentPolygons polygons = segmentPolygons(properties, cell);
    Shapes shapes;
    shapes.reserve(kSegmentCount);
    forEachCharacterSegment(*mask, [&](Segment segment, ColourRole role) {
        shapes.push_back({role, polygons[segment]});
    });
    return shapes;
}

} // namespace glintar
